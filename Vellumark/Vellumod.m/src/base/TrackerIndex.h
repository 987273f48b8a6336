// Which line of a report tracks an instance, for a call that asks about many.
#pragma once

#include <optional>
#include <unordered_map>

#include "TevIReport.h"
#include "TevIReportLine.h"

/// Lives for one call. It reads the trackers at the first question.
class TrackerIndex {
public:
    struct Place {
        TevIReportLine_var line;  ///< Null for an instance that no line tracks.
        int position = 0;         ///< In its tracker's list; 0 for a tracker of a single instance.
    };

    explicit TrackerIndex(TevIReport_var report) : report_(std::move(report)) {}

    /// The first place, in item order.
    Place Find(const TevBaseUnknown_var& instance);

private:
    void Add(const TevIReportLine_var& line, const TevIAnnInstTracker_var& tracker);

    TevIReport_var report_;
    std::optional<std::unordered_map<TevBaseUnknown_var, Place>> places_;
};
