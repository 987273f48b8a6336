// Which line of a report tracks an instance, for a call that asks about many.
#pragma once

#include <cstdint>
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
    /// A slot of the open table: a component and its first place, or empty. The place is in the slot itself, so
    /// that a question reads one spot of memory, which matters once the instances are many.
    struct Slot {
        const TevBaseUnknown* identity = nullptr;
        std::uint32_t line = 0;  ///< In `lines_`.
        std::int32_t position = 0;
    };

    struct Tracked {
        TevBaseUnknown_var instance;  ///< Keeps the component of its slot's key alive.
        Slot place;
    };

    void Read();
    void Add(std::uint32_t line, const TevIAnnInstTracker_var& tracker);
    std::size_t SlotOf(const TevBaseUnknown* identity) const;

    TevIReport_var report_;
    std::vector<TevIReportLine_var> lines_;  ///< In item order.
    std::vector<Tracked> tracked_;           ///< In item order.
    /// Open addressing, as the places are read whole: a hash map would allocate for each of the many instances.
    /// Empty until the trackers are read, after which it has two slots at least.
    std::vector<Slot> slots_;
};
