#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/TrackerIndex.h"
#include "drafting/TevLinks.h"
#include "drafting/TevText.h"
#include "report/TevProductScan.h"

/// One pass over the balloons that the user has placed by hand, or that show 3D annotations, and that are linked
/// to a value of a report's line.
class FreeBalloons {
public:
    using Lines = std::unordered_set<TevBaseUnknown_var>;

    /// `heldBefore` are the lines that the report had before its build: one that the build took out is still
    /// its own, though nothing else tells.
    FreeBalloons(TevIReport_var report, Lines heldBefore)
        : report_(std::move(report)), trackers_(report_), heldBefore_(std::move(heldBefore)) {}

    using ReadScan = std::function<void(TevProductScan&)>;
    using Scan = std::function<void(const ReadScan&)>;

    /// For the question: `scanNext` scans the product as the next build will, which tracks the instances by it,
    /// while the trackers still tell what the last build saw.
    FreeBalloons(TevIReport_var report, Scan scanNext) : FreeBalloons(std::move(report), Lines{}) {
        scanNext_ = std::move(scanNext);
    }

    static Lines LinesOf(const TevIReport_var& report);

    /// An instance that a balloon's leader is attached to.
    struct Attached {
        TevBaseUnknown_var instance;     ///< As the trackers hold it.
        TevIDftLinkableObject_var link;  ///< Null for a 3D annotation's.
        TevIPrdObject_var product;       ///< The leader's linked product; null for a 3D annotation's.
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

    /// What the pass reads of a line.
    struct LineFacts {
        TevBaseUnknown_var product;                                        ///< Null for a blank line.
        std::vector<std::pair<TevUnicodeString, TevIKveParm_var>> values;  ///< By property, as they are asked.
    };

    /// The line whose value a balloon links, when it is one of the report's, and what the pass reads of that value.
    struct Shown {
        TevIReportLine_var line;     ///< Null for a value of another owner, or of another report's line.
        bool isTakenOut = false;     ///< Of its report.
        TevUnicodeString property;   ///< The value's name, for a value of a line of the report.
        std::optional<bool> kept;    ///< Whether lines keep the property; unset till a balloon has read it.
        LineFacts* facts = nullptr;  ///< Those of `line`, once a balloon has asked.
    };

    /// The balloons that may show the report's lines; none once no document holds it.
    TevListValTevBaseUnknown_var Survey(const TevISpecObject_var& report);
    HRESULT Relink(const TevIDftBalloon_var& balloon);
    bool ShowsItsLine(const TevIDftBalloon_var& balloon);
    Outcome OutcomeFor(const TevIDftBalloon_var& balloon);
    Shown* LineShownBy(const TevIKveParm_var& value);
    std::optional<bool> Keep(const TevUnicodeString& property);
    bool StandsFor(const Attached& attached, const TevBaseUnknown_var& listed);
    TevIReportLine_var LineTrackingNext(const TevBaseUnknown_var& instance);
    LineFacts& FactsOf(const TevIReportLine_var& line);
    /// The same, through the value that a balloon shows, where most balloons find their line.
    LineFacts& FactsOf(const TevIReportLine_var& line, Shown& shown);
    TevIKveParm_var ValueOf(const TevIReportLine_var& line, LineFacts& facts, const TevUnicodeString& property);

    TevIReport_var report_;
    TrackerIndex trackers_;
    Lines heldBefore_;
    bool isSoleReport_ = true;  ///< Of its drawing.
    bool allLevels_ = true;

    // Many balloons show one line: what the pass reads of a line, or of a value, it reads once. The pass changes
    // only what the balloons link, none of these.
    std::unordered_map<TevBaseUnknown_var, Shown> shownByValue_;
    std::unordered_map<TevBaseUnknown_var, LineFacts> lineFacts_;
    std::vector<std::pair<TevUnicodeString, std::optional<bool>>> kept_;  ///< By property.
    std::vector<Attached> attached_;                                      ///< To the balloon at hand.
    Scan scanNext_;
    /// Scanned at the first instance that no line tracks.
    std::optional<std::unordered_map<TevBaseUnknown_var, TevIReportLine_var>> nextLines_;
};
