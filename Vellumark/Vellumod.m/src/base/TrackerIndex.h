// Which line of a report tracks an instance, for a call that asks about many.
#pragma once

#include <optional>
#include <vector>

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
    struct Tracked {
        TevBaseUnknown_var instance;  ///< Keeps the component of its key alive.
        Place place;
    };
    /// Orders the places by component, and among one component's places in item order.
    using Key = std::pair<const TevBaseUnknown*, std::size_t>;

    void Read();
    void Add(const TevIReportLine_var& line, const TevIAnnInstTracker_var& tracker);

    TevIReport_var report_;
    std::vector<Tracked> tracked_;  ///< In item order.
    /// Sorted once, as they are read whole: a hash map would allocate for each of the many instances.
    std::optional<std::vector<Key>> keys_;
};
