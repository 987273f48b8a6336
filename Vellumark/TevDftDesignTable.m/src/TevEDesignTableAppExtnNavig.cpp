// Keeps the list of a design table's application extensions.
#include "TevDftDesignTable.m/src/TevEDesignTableAppExtnNavig.h"

#include "TevDftDesignTable.m/src/DesignTableAttributes.h"
#include "base/Features.h"
#include "drafting/TevDftDesignTable.h"
#include "feature/TevEvents.h"

using DesignTableAttribute::kAppExtensions;

// Lists the extension first and then subscribes the design table. The navig must already be stored
// in its design table, or the father lookup fails after the extension has been listed.
HRESULT TevEDesignTableAppExtnNavig::AddAppExtn(TevIDesignTableAppExtn_var extension) {
    TEV_REQUIRE_HANDLE(extension, E_INVALIDARG);
    const TevISpecObject_var feature = extension;
    TEV_REQUIRE_HANDLE(feature, E_UNEXPECTED);
    // A drawing table that is not listed would never be built again.
    TEV_RETURN_IF_FAILED(WithAttribute(this, kAppExtensions, S_OK, [&](const Attribute& list) {
        if (!Check(SUCCEEDED(list.Put(feature)))) return E_UNEXPECTED;
        // Taken after the Put, so the remembered count includes the new extension.
        RememberAppExtensionCount(this, list.Size());
        return S_OK;
    }));

    TevIDftDesignTable_var designTable;
    TEV_RETURN_IF_FAILED(GetFatherAs(this, designTable));
    const TevIDrwSubscriber_var subscriber = designTable;
    TEV_REQUIRE_HANDLE(subscriber, E_UNEXPECTED);
    return subscriber->Subscribe();
}

HRESULT TevEDesignTableAppExtnNavig::RemoveAppExtn(TevBaseUnknown* extension) {
    TEV_REQUIRE_POINTER(extension, E_UNEXPECTED);
    const TevISpecObject_var feature = extension;
    TEV_REQUIRE_HANDLE(feature, E_UNEXPECTED);
    return WithAttribute(this, kAppExtensions, S_OK, [&](const Attribute& list) {
        // An extension that is not listed counts as removed, and the remembered count stays as it
        // is.
        if (!list.Locate(feature)) return S_OK;
        // Counted out first, since it leaves with no drawing table deleted.
        TEV_RETURN_IF_FAILED(RememberAppExtensionCount(this, list.Size() - 1));
        // By now the count is already one lower: with 2 listed, 1 was remembered before this call.
        TEV_REQUIRE_SUCCEEDED(list.Remove(feature), E_UNEXPECTED);
        return S_OK;
    });
}

TevListIterator TevEDesignTableAppExtnNavig::GetAppExtnList() {
    TevListValTevBaseUnknown_var extensions;
    ReadAppExtensions(this, extensions);
    // The list is local, so it is moved into the iterator, which outlives this call.
    return ListAccess::Over(std::move(extensions));
}
