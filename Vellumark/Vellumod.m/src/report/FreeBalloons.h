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

    /// Whether Relink would leave each as it is: a balloon that it would show on another line, or as lost, or no
    /// longer as lost, shows another item's value. Made for the question alone, `heldBefore` may be empty: every
    /// line that the report holds tells its report itself.
    bool ShowTheirLines();

private:
    /// What the relink makes of one balloon.
    struct Outcome {
        enum class Kind { Untouched, Lost, Shows };
        Kind kind = Kind::Untouched;
        TevIKveParm_var parameter;  ///< What it shows then.
        TevIKveParm_var former;     ///< What it links now.
    };

    /// The balloons that may show the report's lines; none once no document holds it.
    TevListValTevBaseUnknown_var Survey(const TevISpecObject_var& report);
    HRESULT Relink(const TevIDftBalloon_var& balloon);
    bool ShowsItsLine(const TevIDftBalloon_var& balloon);
    Outcome OutcomeFor(const TevIDftBalloon_var& balloon);
    bool StandsFor(const Attached& attached, const TevIReportLine_var& line) const;

    TevIReport_var report_;
    TrackerIndex trackers_;
    Lines heldBefore_;
    bool isSoleReport_ = true;  ///< Of its drawing.
    bool allLevels_ = true;
};
