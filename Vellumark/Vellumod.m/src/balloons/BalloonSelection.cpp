// Lets each product, or each reported instance, have one balloon.
#include "balloons/BalloonSelection.h"

#include "balloons/Queries.h"
#include "base/Lists.h"

namespace {

/// The line comes first, since it may list several references: a part and its deformed copies.
TevBaseUnknown_var ProductKey(const BalloonItem& item) {
    return item.line ? TevBaseUnknown_var(item.line) : TevBaseUnknown_var(item.product);
}

/// Two instances are one to the report when their paths agree down to the reported level.
std::vector<const TevBaseUnknown*> InstanceKey(const BalloonItem& item) {
    std::vector<const TevBaseUnknown*> key;
    for (const TevIPrdObject_var& step : item.path) key.push_back(step.Identity());
    return key;
}

/// Those of the reported instance, which is also excluded by any instance above it.
EbomFlags FlagsOf(const BalloonItem& item) {
    EbomFlags flags;
    for (const TevIPrdObject_var& step : item.path) {
        flags = GetEBOMFlags(step);
        if (flags.excluded) break;
    }
    return flags;
}

}  // namespace

HRESULT BalloonSelection::SkipBallooned(const TevIBalloonsRep_var& rep) {
    TevListValTevBaseUnknown_var all;
    TevListValTevBaseUnknown_var ofEitherKind;
    TEV_RETURN_IF_FAILED(rep->GetBalloonedInstances(all, ofEitherKind, ofEitherKind));
    for (const auto& instance : Each<TevIDftLinkableObject>(all)) {
        BalloonItem item;
        const HRESULT found = FindItem(instance, item);
        TEV_RETURN_IF_FAILED(found);
        if (found == S_OK) Take(item);
    }
    return S_OK;
}

HRESULT BalloonSelection::Examine(const TevIDftLinkableObject_var& instance, BalloonCandidate& candidate) {
    TEV_REQUIRE_HANDLE(instance, S_FALSE);
    candidate.instance = instance;
    const HRESULT found = FindItem(instance, candidate.item);
    if (found != S_OK) return found;
    if (IsTaken(candidate.item)) return S_FALSE;
    if (!items_) return S_OK;

    const EbomFlags flags = FlagsOf(candidate.item);
    if (flags.excluded || (flags.phantom && !request_.phantomBalloons)) return S_FALSE;
    candidate.phantom = flags.phantom;
    const bool isHiddenPhantom = flags.phantom && !settings_.phantomsShown;
    return candidate.item.line || isHiddenPhantom ? S_OK : S_FALSE;
}

/// What is excluded need not be readable. Without a bill of material, nothing need be.
HRESULT BalloonSelection::FindItem(const TevIDftLinkableObject_var& instance, BalloonItem& item) {
    const HRESULT found = items_ ? items_->Find(instance, item) : ItemFinder::Identify(instance, item);
    return FAILED(found) && (!items_ || FlagsOf(item).excluded) ? S_FALSE : found;
}

bool BalloonSelection::IsTaken(const BalloonItem& item) const {
    return request_.perProduct ? takenProducts_.contains(ProductKey(item))
                               : takenInstances_.contains(InstanceKey(item));
}

void BalloonSelection::Take(const BalloonItem& item) {
    if (request_.perProduct) {
        takenProducts_.insert(ProductKey(item));
    } else {
        takenInstances_.insert(InstanceKey(item));
    }
}
