// Indexes the instances that the lines of a report track.
#include "base/TrackerIndex.h"

#include "base/Configuration.h"
#include "base/Tracking.h"

TrackerIndex::Place TrackerIndex::Find(const TevBaseUnknown_var& instance) {
    if (!places_) {
        places_.emplace();
        for (const auto& line : Each<TevIReportLine>(report_->GetListReportLines())) {
            for (const auto& tracker : Each<TevIAnnInstTracker>(line->GetAssocInstTrackers())) Add(line, tracker);
        }
    }
    const auto found = places_->find(instance);
    return found == places_->end() ? Place() : found->second;
}

void TrackerIndex::Add(const TevIReportLine_var& line, const TevIAnnInstTracker_var& tracker) {
    if (g_switches.trackerPerInstance) {
        if (const auto instance = SingleInstanceOf(tracker)) places_->emplace(instance, Place{line});
        return;
    }
    int position = 0;
    for (const TevBaseUnknown_var& entry : ListedEntriesOf(tracker)) {
        ++position;
        if (const auto instance = InstanceOfEntry(entry)) places_->emplace(instance, Place{line, position});
    }
}
