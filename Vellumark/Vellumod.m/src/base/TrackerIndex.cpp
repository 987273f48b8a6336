// Indexes the instances that the lines of a report track.
#include "base/TrackerIndex.h"

#include <algorithm>

#include "base/Configuration.h"
#include "base/Tracking.h"

TrackerIndex::Place TrackerIndex::Find(const TevBaseUnknown_var& instance) {
    if (!keys_) Read();
    const TevBaseUnknown* identity = instance.Identity();
    const auto found = std::ranges::lower_bound(*keys_, Key{identity, 0});
    return found != keys_->end() && found->first == identity ? tracked_[found->second].place : Place();
}

void TrackerIndex::Read() {
    for (const auto& line : Each<TevIReportLine>(report_->GetListReportLines())) {
        for (const auto& tracker : Each<TevIAnnInstTracker>(line->GetAssocInstTrackers())) Add(line, tracker);
    }
    keys_.emplace();
    keys_->reserve(tracked_.size());
    for (std::size_t index = 0; index < tracked_.size(); ++index)
        keys_->emplace_back(tracked_[index].instance.Identity(), index);
    std::ranges::sort(*keys_);
}

void TrackerIndex::Add(const TevIReportLine_var& line, const TevIAnnInstTracker_var& tracker) {
    const auto add = [this, &line](TevBaseUnknown_var instance, int position) {
        tracked_.push_back({std::move(instance), {line, position}});
    };
    if (g_switches.trackerPerInstance) {
        if (auto instance = SingleInstanceOf(tracker)) add(std::move(instance), 0);
        return;
    }
    int position = 0;
    for (const TevBaseUnknown_var& entry : ListedEntriesOf(tracker)) {
        ++position;
        if (auto instance = InstanceOfEntry(entry)) add(std::move(instance), position);
    }
}
