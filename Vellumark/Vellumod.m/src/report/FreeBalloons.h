#pragma once

#include <unordered_set>

#include "base/TrackerIndex.h"
#include "drafting/TevLinks.h"
#include "drafting/TevText.h"

/// One pass over the balloons that the user has placed by hand, or that show 3D annotations, and that are linked
/// to a value of a report's line.
class FreeBalloons {
public:
    using Lines = std::unordered_set<TevBaseUnknown_var>;

    /// `heldBefore` are the lines that the report had before its build: one that the build took out is still
    /// its own, though nothing else tells.
    FreeBalloons(TevIReport_var report, Lines heldBefore)
        : report_(std::move(report)), trackers_(report_), heldBefore_(std::move(heldBefore)) {}

    static Lines LinesOf(const TevIReport_var& report);

    /// An instance that a balloon's leader is attached to.
    struct Attached {
        TevBaseUnknown_var instance;     ///< As the trackers hold it.
        TevIDftLinkableObject_var link;  ///< Null for a 3D annotation's.
    };

    /// Links each to the line that now holds the instance at the end of its leader.
    HRESULT Relink();

private:
    HRESULT Relink(const TevIDftBalloon_var& balloon);
    bool StandsFor(const Attached& attached, const TevIReportLine_var& line) const;

    TevIReport_var report_;
    TrackerIndex trackers_;
    Lines heldBefore_;
    bool isSoleReport_ = true;  ///< Of its drawing.
    bool allLevels_ = true;
};
