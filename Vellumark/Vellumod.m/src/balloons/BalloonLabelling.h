// What a new balloon shows.
#pragma once

#include "balloons/BalloonSelection.h"
#include "balloons/UnlistedLabels.h"
#include "base/Drafting.h"

struct BalloonText {
    TevIKveParm_var parameter;  ///< Shown in place of the label, where there is one.
    TevUnicodeString label;
    bool isProvisional = false;  ///< The number is this instance's alone, and not its product's.
    bool phantomMark = false;
};

/// Lives for one generation.
class BalloonLabelling {
public:
    BalloonLabelling(TevIView_var view, const BalloonRequest& request, const ReportSettings& settings)
        : view_(std::move(view)), request_(request), settings_(settings) {}

    /// S_FALSE when the candidate's line lacks the property. A failure ends the generation.
    HRESULT ChooseText(const BalloonCandidate& candidate, BalloonText& text);

private:
    HRESULT ChooseForHiddenPhantom(const TevIDftLinkableObject_var& instance, BalloonText& text);
    TevIKveParm_var ProvisionalNumber(const TevIDftLinkableObject_var& instance);
    HRESULT GetNextLabel(int& number);

    TevIView_var view_;
    const BalloonRequest& request_;
    const ReportSettings& settings_;
    std::optional<int> lastNumber_;
    std::optional<UnlistedLabels> unlisted_;
};
