// The instances and find numbers that a tracker stores.
#include "report/TevEAnnInstTracker.h"

#include <algorithm>

#include "base/Attribute.h"
#include "base/Tracking.h"
#include "drafting/TevLinks.h"
#include "product/TevProduct.h"

namespace {
constexpr const char* kInstance = "TrackedInstance";
constexpr const char* kInstanceList = "TrackedInstanceList";
constexpr const char* kFindNumbers = "FindNumberList";
}  // namespace

// The output is set only if a link came back, while the result is that of the resolution itself. A
// caller has to look at both: a failure does not by itself say that the output was left alone.
HRESULT TevEAnnInstTracker::GetTrackedInstance(TevBaseUnknown_var& instance) {
    const Attribute tracked(this, kInstance);
    TEV_REQUIRE_HANDLE(tracked, E_UNEXPECTED);

    TevIDftLinkableObject_var link;
    const HRESULT result =
        TevDfsLinksToolbox::GetExternalObject(link, tracked.Access(), tracked.Key(), 1, kLinkFlavour, false);
    if (link) instance = InstanceOfLink(link);
    return result;
}

HRESULT TevEAnnInstTracker::SetTrackedInstance(TevBaseUnknown* instance) {
    return Track(instance, kInstance, false);
}

// Adds to what the caller's list already holds. An entry that cannot be read, or that is not
// linkable, is left out, and the result is still S_OK, so the number added may be lower than the
// attribute's size.
HRESULT TevEAnnInstTracker::GetTrackedInstanceList(TevListValTevBaseUnknown_var& instances) {
    const Attribute list(this, kInstanceList);
    TEV_REQUIRE_HANDLE(list, E_UNEXPECTED);

    const int size = list.Size();
    instances.Reserve(instances.Size() + std::max(size, 0));
    for (int position = 1; position <= size; ++position) {
        TevBaseUnknown_var object;
        if (!Check(SUCCEEDED(list.GetLink(object, position))) || !object) continue;
        if (TevILinkableObject_var linkable = object; CheckHandle(linkable)) instances.Append(std::move(linkable));
    }
    return S_OK;
}

HRESULT TevEAnnInstTracker::AddTrackedInstance(TevBaseUnknown* instance, bool clearFirst) {
    return Track(instance, kInstanceList, clearFirst);
}

// An instance linked to a product is stored by way of the links toolbox, any other one as a plain
// link, and then it must be a navigation instance. All checks on the instance come before the
// attribute is opened.
HRESULT TevEAnnInstTracker::Track(TevBaseUnknown* instance, const char* attributeName, bool clearInstead) {
    TEV_REQUIRE_POINTER(instance, E_UNEXPECTED);
    const TevIDftLinkableObject_var link = instance;
    TEV_REQUIRE_HANDLE(link, E_UNEXPECTED);
    const bool isProduct = static_cast<bool>(link->GetLinkedProduct(0));
    if (!isProduct) TEV_REQUIRE_HANDLE(TevIPLMNavInstance_var(instance), E_UNEXPECTED);

    const Attribute tracked(this, attributeName);
    TEV_REQUIRE_HANDLE(tracked, E_UNEXPECTED);
    // Returns before anything is stored: with this flag the instance only has to pass the checks
    // above.
    if (clearInstead) return tracked.Unset();
    if (isProduct) return TevDfsLinksToolbox::SetExternalObject(link, tracked.Access(), tracked.Key(), 0);
    const TevILinkableObject_var linkable = instance;
    TEV_REQUIRE_HANDLE(linkable, E_UNEXPECTED);
    return tracked.PutLink(linkable);
}

// Appends, so a caller that wants the stored texts alone passes an empty list.
HRESULT TevEAnnInstTracker::GetFindNumberList(TevListValTevUnicodeString& findNumbers) {
    const Attribute stored(this, kFindNumbers);
    TEV_REQUIRE_HANDLE(stored, E_UNEXPECTED);
    findNumbers.Append(stored.Texts());
    return S_OK;
}

HRESULT TevEAnnInstTracker::SetFindNumberList(TevListValTevUnicodeString findNumbers) {
    const Attribute stored(this, kFindNumbers);
    TEV_REQUIRE_HANDLE(stored, E_UNEXPECTED);
    return stored.SetTexts(findNumbers);
}
