// Keeps a report's trackers in step with a scan, which is how a replaced part inherits its item number.
#include "report/TrackerSynchronisation.h"

#include "TevEReportBuild.h"
#include "base/Configuration.h"
#include "base/Tracking.h"

HRESULT TrackerSynchronisation::Run() {
    const bool perInstance = g_switches.trackerPerInstance;
    // A tracker of one instance that is gone fails a check wherever it is read.
    if (scan_.Entries().empty()) return perInstance ? DeleteEmptyTrackers() : S_OK;
    // Each occurrence claims a tracker of its own: growing the set as they come would rehash it again and again.
    if (perInstance) {
        std::size_t occurrences = 0;
        for (const Entry& entry : scan_.Entries()) occurrences += entry.links.Size();
        claimed_.reserve(occurrences);
        trackerOfInstance_.reserve(occurrences);
    }
    perInstance ? IndexSingleInstances() : IndexLists();

    bool complete = true;
    for (Entry& entry : scan_.Entries()) {
        complete &= SUCCEEDED(perInstance ? TrackEachInstance(entry) : TrackAllInstances(entry));
    }
    TEV_RETURN_IF_FAILED(DeleteEmptyTrackers());
    return complete ? S_OK : E_UNEXPECTED;
}

/// A tracker whose instances still exist stays, even though the report no longer lists them.
HRESULT TrackerSynchronisation::DeleteEmptyTrackers() {
    TevListValTevBaseUnknown_var empty;
    for (const auto& tracker : All<TevIAnnInstTracker>(report_->GetListInstanceTracker())) {
        TEV_REQUIRE_HANDLE(tracker, E_UNEXPECTED);
        if (claimed_.contains(tracker)) continue;
        if (g_switches.trackerPerInstance ? !SingleInstanceOf(tracker) : ListedEntriesOf(tracker).IsEmpty()) {
            empty.Append(tracker);
        }
    }
    for (const auto& tracker : empty) TevDibProtectedServices::DeleteSpecAndConnection(tracker);
    return S_OK;
}

// A tracker for each instance

void TrackerSynchronisation::IndexSingleInstances() {
    const auto trackers = Each<TevIAnnInstTracker>(report_->GetListInstanceTracker());
    trackerOfInstance_.reserve(trackers.size());
    for (const auto& tracker : trackers) {
        if (const auto instance = SingleInstanceOf(tracker)) trackerOfInstance_.emplace(instance, tracker);
    }
}

HRESULT TrackerSynchronisation::TrackEachInstance(Entry& entry) {
    for (const auto& link : entry.links) {
        TevIAnnInstTracker_var& tracker = trackerOfInstance_[InstanceOfLink(link)];
        if (!tracker) {
            tracker = TevEReportBuild::AddInstTracker(report_);
            TEV_REQUIRE_HANDLE(tracker, E_UNEXPECTED);
            TEV_REQUIRE_SUCCEEDED(tracker->SetTrackedInstance(link.get()), E_UNEXPECTED);
        }
        claimed_.insert(tracker);
        entry.trackers.Append(tracker);
    }
    return S_OK;
}

// A tracker for each reference

/// A product that is still there keeps its line and its tracker, whoever has some of its former instances now.
/// Only the others can be inherited. A line or a tracker that cannot be read is not gone, and nor is a product
/// that a scan which failed somewhere did not find: such a line keeps its trackers, and nobody takes its place.
void TrackerSynchronisation::IndexLists() {
    for (const auto& line : Each<TevIReportLine>(report_->GetListReportLines())) {
        const CheckWatch reading;
        const TevBaseUnknown_var product = ProductOf(line);
        const auto trackers = Each<TevIAnnInstTracker>(line->GetAssocInstTrackers());
        const bool found = scan_.FindReference(product) != nullptr;
        if (!reading.AllHeld() || (!found && !scan_.IsComplete())) {
            claimed_.insert(trackers.begin(), trackers.end());
            continue;
        }
        const bool stays = found && trackerOfReference_.emplace(product, nullptr).second;
        for (const auto& tracker : trackers) {
            if (!stays) {
                OfferVacancy(tracker, line);
            } else if (!trackerOfReference_[product] && !ListedEntriesOf(tracker).IsEmpty()) {
                if (claimed_.insert(tracker).second) trackerOfReference_[product] = tracker;
            }
        }
    }
    for (const auto& tracker : Each<TevIAnnInstTracker>(report_->GetListInstanceTracker())) {
        if (!claimed_.contains(tracker)) OfferVacancy(tracker, nullptr);
    }
}

void TrackerSynchronisation::OfferVacancy(const TevIAnnInstTracker_var& tracker, const TevIReportLine_var& line) {
    const CheckWatch reading;
    const auto instances = InstancesOf(tracker);
    if (!reading.AllHeld()) {
        claimed_.insert(tracker);
        return;
    }
    for (const auto& instance : instances) vacancyOfInstance_.emplace(instance, Vacancy{tracker, line});
}

/// The vacancy of the first occurrence that has one of this kind; else null.
const TrackerSynchronisation::Vacancy* TrackerSynchronisation::FindVacancy(const Entry& entry,
                                                                           bool withLine) const {
    if (vacancyOfInstance_.empty()) return nullptr;
    for (const auto& link : entry.links) {
        const auto found = vacancyOfInstance_.find(InstanceOfLink(link));
        if (found == vacancyOfInstance_.end() || claimed_.contains(found->second.tracker)) continue;
        if (static_cast<bool>(found->second.line) == withLine) return &found->second;
    }
    return nullptr;
}

TevIAnnInstTracker_var TrackerSynchronisation::ChooseTracker(const Entry& entry) {
    const auto own = trackerOfReference_.find(entry.reference);
    if (own == trackerOfReference_.end()) {
        if (const Vacancy* inherited = FindVacancy(entry, true)) {
            inherited->line->SetAssociatedComponent(entry.reference.get());
            return inherited->tracker;
        }
    } else if (own->second) {
        return own->second;
    }
    const Vacancy* spare = FindVacancy(entry, false);
    return spare ? spare->tracker : TevEReportBuild::AddInstTracker(report_);
}

HRESULT TrackerSynchronisation::TrackAllInstances(Entry& entry) {
    const TevIAnnInstTracker_var tracker = ChooseTracker(entry);
    TEV_REQUIRE_HANDLE(tracker, E_UNEXPECTED);
    claimed_.insert(tracker);
    entry.trackers = {tracker};

    TEV_REQUIRE_SUCCEEDED(tracker->AddTrackedInstance(entry.links[1].get(), true), E_UNEXPECTED);
    for (const auto& link : entry.links) {
        TEV_REQUIRE_SUCCEEDED(tracker->AddTrackedInstance(link.get(), false), E_UNEXPECTED);
    }
    return S_OK;
}
