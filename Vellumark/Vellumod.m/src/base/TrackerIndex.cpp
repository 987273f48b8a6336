// Indexes the instances that the lines of a report track.
#include "base/TrackerIndex.h"

#include <bit>

#include "base/Configuration.h"
#include "base/Tracking.h"

TrackerIndex::Place TrackerIndex::Find(const TevBaseUnknown_var& instance) {
    if (slots_.empty()) Read();
    const TevBaseUnknown* identity = instance.Identity();
    if (!identity) return {};
    const Slot& slot = slots_[SlotOf(identity)];
    return slot.identity ? Place{lines_[slot.line], slot.position} : Place();
}

void TrackerIndex::Read() {
    // A read that a host error broke off is done again from the start.
    tracked_.clear();
    const auto lines = Each<TevIReportLine>(report_->GetListReportLines());
    lines_.assign(lines.begin(), lines.end());
    for (std::uint32_t line = 0; line < lines_.size(); ++line) {
        for (const auto& tracker : Each<TevIAnnInstTracker>(lines_[line]->GetAssocInstTrackers()))
            Add(line, tracker);
    }
    // At most half full, so that a probe meets an empty slot soon; two slots at least, as the hash keeps one bit.
    slots_.resize(std::bit_ceil(2 * tracked_.size() + 2));
    for (const Tracked& tracked : tracked_) {
        Slot& slot = slots_[SlotOf(tracked.place.identity)];
        // The first place in item order stays.
        if (!slot.identity) slot = tracked.place;
    }
}

/// The slot that holds the component, or the empty one where it would go.
std::size_t TrackerIndex::SlotOf(const TevBaseUnknown* identity) const {
    // Multiplied, so that the high bits, which choose the slot, depend on all bits of an aligned address.
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    const std::size_t mask = slots_.size() - 1;
    const auto mixed = reinterpret_cast<std::uintptr_t>(identity) * kGoldenRatio;
    std::size_t slot = static_cast<std::size_t>(mixed >> (64 - std::countr_zero(slots_.size()))) & mask;
    while (slots_[slot].identity && slots_[slot].identity != identity) slot = (slot + 1) & mask;
    return slot;
}

void TrackerIndex::Add(std::uint32_t line, const TevIAnnInstTracker_var& tracker) {
    const auto add = [this, line](TevBaseUnknown_var instance, int position) {
        const TevBaseUnknown* identity = instance.Identity();
        tracked_.push_back({std::move(instance), {identity, line, position}});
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
