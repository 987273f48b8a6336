// From trackers and links to the instances behind them.
#include "base/Tracking.h"

#include "base/Configuration.h"
#include "drafting/TevLinks.h"
#include "product/TevProduct.h"

// Resolves links, tracker entries and report lines to the instances or products behind them. A
// tracker holds either one instance or a list of entries, and `g_switches.trackerPerInstance`
// decides which of the two InstancesOf reads. Instances that cannot be resolved are reported and
// left out of its result.
TevBaseUnknown_var InstanceOfLink(const TevBaseUnknown_var& link) {
    const TevIDftLinkableObject_var drawingLink = link;
    const TevBaseUnknown_var product = drawingLink ? drawingLink->GetLinkedProduct(0) : nullptr;
    // An object that is no drawing link, or that links no product, is taken to be the instance
    // itself.
    return product ? product : link;
}

TevBaseUnknown_var InstanceOfEntry(const TevBaseUnknown_var& entry) {
    const TevIPrdLinkableObjectMediator_var mediator = entry;
    TevBaseUnknown_var instance;
    if (mediator) mediator->GetPointedObject(instance);
    // Reports an entry that is no mediator as well as one that points at nothing; the caller still
    // gets the null.
    CheckHandle(instance);
    return instance;
}

TevListValTevBaseUnknown_var ListedEntriesOf(const TevIAnnInstTracker_var& tracker) {
    TevListValTevBaseUnknown_var entries;
    tracker->GetTrackedInstanceList(entries);
    return entries;
}

TevBaseUnknown_var SingleInstanceOf(const TevIAnnInstTracker_var& tracker) {
    TevBaseUnknown_var instance;
    tracker->GetTrackedInstance(instance);
    return instance;
}

TevListValTevBaseUnknown_var InstancesOf(const TevIAnnInstTracker_var& tracker) {
    TevListValTevBaseUnknown_var instances;
    if (g_switches.trackerPerInstance) {
        if (const auto instance = SingleInstanceOf(tracker); CheckHandle(instance)) instances.Append(instance);
        return instances;
    }
    for (const auto& entry : ListedEntriesOf(tracker)) {
        // Skipping closes the gap: if the second of three entries does not resolve, the third
        // becomes instance 2, so places here need not match entry positions.
        if (auto instance = InstanceOfEntry(entry)) instances.Append(std::move(instance));
    }
    return instances;
}

TevBaseUnknown_var ProductOf(const TevIReportLine_var& line) {
    TevBaseUnknown_var product;
    // A failure is only reported; whatever the handle then holds is returned.
    Check(SUCCEEDED(line->GetAssociatedComponent(product)));
    return product;
}

TevIReportLine_var FindLineOfProduct(TevIReport& report, const TevBaseUnknown_var& product) {
    for (const auto& line : Each<TevIReportLine>(report.GetListReportLines())) {
        // The first match in list order wins, and lines that do not answer the interface were
        // already dropped by Each.
        if (ProductOf(line) == product) return line;
    }
    return nullptr;
}
