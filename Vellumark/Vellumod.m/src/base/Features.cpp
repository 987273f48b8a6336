// Instantiation from a catalog, and stamps.
#include "base/Features.h"

#include "base/Attribute.h"

// Makes features from a catalog, deletes them, and finds their surroundings and keeps their
// stamps. The catalog is opened through the container before a feature is made from it, and a
// stamp is either stored or deliberately spoilt to force the next build.
TevISpecObject_var Instantiate(const TevIContainer_var& container, const char* lateType, const char* catalog,
                               SourceLine where) {
    const TevICatalogManager_var catalogs = container;
    if (!CheckHandle(catalogs, where)) return nullptr;
    catalogs->OpenCatalog(catalog, TevIContainer::ClassName());

    TevISpecObject_var feature;
    if (TevOsmSUHandler(lateType, "", catalog).Instanciate(feature, container, "") != S_OK) return nullptr;
    // The handle is checked first, since IsNull is asked of the object behind it.
    return CheckHandle(feature, where) && Check(!feature->IsNull(), where) ? feature : nullptr;
}

void DiscardAll(std::initializer_list<TevBaseUnknown_var> made) {
    for (const auto& object : made) {
        // Asked anew for each object, because deleting an earlier one in the list may have taken
        // this one along.
        if (object && !object->IsNull()) TevDibProtectedServices::DeleteSpecAndConnection(object);
    }
}

TevIContainer_var ContainerOf(const TevISpecObject_var& feature) {
    return feature ? feature->GetFeatContainer() : nullptr;
}

TevISpecObject_var FatherOf(const TevISpecObject_var& feature) { return feature ? feature->GetFather() : nullptr; }

HRESULT StoreStamp(const TevBaseUnknown_var& feature, const TevUnicodeString& stamp, SourceLine where) {
    const Attribute stored = Attribute::Ensure(feature, kStampAttribute, AttributeKind::String);
    return CheckHandle(stored, where) && Check(SUCCEEDED(stored.SetText(stamp)), where) ? S_OK : E_UNEXPECTED;
}

void SpoilStamp(const TevBaseUnknown_var& feature) {
    // Not the empty text, which is the stamp of a design table whose source is gone.
    StoreStamp(feature, "failed");
    // Runs whether or not the stamp could be stored, so the feature is still marked when the text
    // was refused.
    if (const TevISpecObject_var spec = feature) spec->SetUpToDate(false);
}
