// One generation of balloons around a view.
#pragma once

#include "balloons/BalloonLabelling.h"
#include "balloons/BalloonLinker.h"
#include "balloons/BalloonPlacement.h"

/// Plans every balloon first, and then makes them in clockwise order.
class BalloonGeneration {
public:
    /// Each balloon that is made is appended to `created`.
    BalloonGeneration(TevIView_var view, BalloonRequest request, BalloonFrame& frame,
                      TevListValTevBaseUnknown_var& created)
        : view_(std::move(view)), request_(std::move(request)), frame_(frame), created_(created) {}

    /// E_UNEXPECTED after a failed check that kept it from making all that is due.
    HRESULT Run(const TevIDrwResult_var& generatedView);

private:
    struct PlannedBalloon {
        TevIDftLinkableObject_var instance;
        TevIReportLine_var reportLine;   ///< Whose value it shows.
        TevIReportLine_var listingLine;  ///< Its record's: the line that lists the product, if one does.
        BalloonText text;
    };

    HRESULT ReadBillOfMaterial();
    HRESULT Plan(const TevIHlrView_var& geometry);
    HRESULT CreateBalloons();
    HRESULT CreateBalloon(const AttachPoint& attach, TevMathPoint2D centre, const BalloonText& text,
                          TevIDftBalloon_var& balloon);
    HRESULT Record(const TevIDftBalloon_var& balloon, const PlannedBalloon& planned);

    TevIView_var view_;
    BalloonRequest request_;
    BalloonFrame& frame_;
    TevListValTevBaseUnknown_var& created_;

    // With a bill of material only.
    ReportSettings settings_;
    std::optional<ItemFinder> items_;

    std::vector<PlannedBalloon> planned_;
    std::vector<AttachPoint> attachPoints_;  ///< One for each planned balloon.
};
