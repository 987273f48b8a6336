// Reading trackers, whichever of their two forms the library was loaded with.
#pragma once

#include "TevIAnnInstTracker.h"
#include "TevIReport.h"
#include "TevIReportLine.h"
#include "base/Lists.h"

/// The instance behind a drawing link. The link of a fake part has no product: it is the instance itself.
TevBaseUnknown_var InstanceOfLink(const TevBaseUnknown_var& link);

/// The instance behind an entry of a tracker's list; null after a failed check.
TevBaseUnknown_var InstanceOfEntry(const TevBaseUnknown_var& entry);

/// The entries of a tracker's list, and its single instance; what is gone is left out.
TevListValTevBaseUnknown_var ListedEntriesOf(const TevIAnnInstTracker_var& tracker);
TevBaseUnknown_var SingleInstanceOf(const TevIAnnInstTracker_var& tracker);

/// The instances that a tracker holds. A single instance that is gone is reported.
TevListValTevBaseUnknown_var InstancesOf(const TevIAnnInstTracker_var& tracker);

/// Null for a blank line.
TevBaseUnknown_var ProductOf(const TevIReportLine_var& line);

/// The first line of a product; else null.
TevIReportLine_var FindLineOfProduct(TevIReport& report, const TevBaseUnknown_var& product);

/// The first line, in item order, that has a tracker which passes `test`; else null.
template <class Test>
TevIReportLine_var FindLineByTracker(TevIReport& report, Test test) {
    for (const auto& line : Each<TevIReportLine>(report.GetListReportLines())) {
        if (std::ranges::any_of(Each<TevIAnnInstTracker>(line->GetAssocInstTrackers()), test)) return line;
    }
    return nullptr;
}
