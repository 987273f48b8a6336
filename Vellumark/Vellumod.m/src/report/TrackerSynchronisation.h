#pragma once

#include <unordered_map>
#include <unordered_set>

#include "TevIReport.h"
#include "report/TevProductScan.h"

/// One pass that gives each scanned reference the trackers of its occurrences.
class TrackerSynchronisation {
public:
    TrackerSynchronisation(TevProductScan& scan, TevIReport_var report) : scan_(scan), report_(std::move(report)) {}

    /// Goes on after a reference that fails, and then answers a failure.
    HRESULT Run();

private:
    using Entry = TevProductScan::Entry;

    /// A tracker that no scanned reference owns, with its line if it has one.
    struct Vacancy {
        TevIAnnInstTracker_var tracker;
        TevIReportLine_var line;
    };

    void IndexSingleInstances();
    HRESULT TrackEachInstance(Entry& entry);

    void IndexLists();
    void OfferVacancy(const TevIAnnInstTracker_var& tracker, const TevIReportLine_var& line);
    const Vacancy* FindVacancy(const Entry& entry, bool withLine) const;
    TevIAnnInstTracker_var ChooseTracker(const Entry& entry);
    HRESULT TrackAllInstances(Entry& entry);

    HRESULT DeleteEmptyTrackers();

    TevProductScan& scan_;
    TevIReport_var report_;
    std::unordered_set<TevBaseUnknown_var> claimed_;  ///< The trackers that a reference has taken or owns.

    std::unordered_map<TevBaseUnknown_var, TevIAnnInstTracker_var> trackerOfInstance_;

    /// By each reference that has a line; null when that has no tracker to go on with.
    std::unordered_map<TevBaseUnknown_var, TevIAnnInstTracker_var> trackerOfReference_;
    std::unordered_map<TevBaseUnknown_var, Vacancy> vacancyOfInstance_;
};
