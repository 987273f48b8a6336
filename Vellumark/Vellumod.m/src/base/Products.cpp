// The roads through the host's product data that several classes take.
#include "base/Products.h"

#include <algorithm>

#include "feature/TevFeature.h"
#include "product/TevMaterials.h"

// Moves from a product, reference or instance to what hangs on it. ReferenceOf and UndeformedOf
// feed the test of whether a line's product covers a balloon, GetRootOccurrence opens the way to
// the applied material, and AttributeOf serves QuantityOf. Absence mostly comes back as a null
// handle or 0, so callers test the result as well as any HRESULT. No state is kept between calls.
TevIPrdObject_var ReferenceOf(const TevIPrdObject_var& product) {
    TevBaseUnknown_var reference;
    if (product) product->QueryReference(reference, IID_TevIPrdObject);
    return reference;
}

TevIPrdObject_var UndeformedOf(const TevIPrdDeformabilityTarget_var& product) {
    const auto target = product ? product->GetDeformabilityTarget() : std::nullopt;
    return target ? target->TryGetComponent() : nullptr;
}

// One matching product is enough, and an empty list gives false.
bool IsListedFor(const TevBaseUnknown_var& listed, const TevListValTevIPrdObject_var& products,
                 bool deformedShown) {
    return std::ranges::any_of(products,
                               [&](const auto& product) { return IsListedFor(listed, product, deformedShown); });
}

bool IsListedFor(const TevBaseUnknown_var& listed, const TevIPrdObject_var& product, bool deformedShown) {
    // Needed before the comparisons: UndeformedOf gives null for an ordinary product, which a null
    // `listed` would equal.
    if (!listed) return false;
    const TevIPrdObject_var reference = ReferenceOf(product);
    // If A is the deformed copy of B, a balloon on A matches a listed A either way, but a listed B
    // only while `deformedShown` is false.
    return reference && (reference == listed || (!deformedShown && UndeformedOf(reference) == listed));
}

HRESULT GetRootOccurrence(const TevIPLMNavReference_var& reference, TevIPLMNavOccurrence_var& occurrence) {
    const TevIOccurrenceServices_var services = TevGetOccurrenceServices();
    if (!reference || !services) return E_FAIL;
    TevBaseUnknown_var extra;
    return services->GetRootOccurrence(reference, occurrence, extra, true, false);
}

HRESULT GetAppliedMaterial(const TevIPLMNavReference_var& reference, TevBaseUnknown_var& material) {
    TevIPLMNavOccurrence_var occurrence;
    HRESULT result = GetRootOccurrence(reference, occurrence);
    // The handle decides, not the code, so a success code can come back with `material` untouched.
    if (!occurrence) return result;

    TevListValTevIPLMNavRepOccurrence_var representations;
    result = occurrence->ListRepOccurrences(representations);
    // Lists count from 1, so this is the first representation; the code returned is that of the
    // listing.
    if (representations.IsEmpty() || !representations[1]) return result;

    TevBaseUnknown_var representation;
    result = representations[1]->GetRepComponent(representation);
    const TevIPLMComponent_var component = representation;
    if (!component) return result;

    TevOmbObjectInContext inContext;
    TEV_RETURN_IF_FAILED(TevOmbObjectInContext::CreateObjectInContext({}, component, inContext));
    return TevMatAppliedAccess::GetMaterialCore(inContext, material, TevIMaterialReference::ClassName());
}

TevIAttrValue_var AttributeOf(const TevIInstance_var& object, const TevUnicodeString& name) {
    return object ? object->FindAttrValue(name) : nullptr;
}

double QuantityOf(const TevIInstance_var& instance) {
    double quantity = 0;
    // The attribute's name depends on the active data level; when it is missing, `quantity` keeps
    // its 0.
    const auto value = AttributeOf(instance, TevDataLevel::AlternateModelActive() ? "Quantity" : "V_Quantity");
    if (value) value->GetReal(quantity);
    return quantity;
}

HRESULT CheckInAnotherDocument(const TevILinkableObject_var& product, const TevILinkableObject_var& feature) {
    TEV_REQUIRE_HANDLE(product, E_UNEXPECTED);
    TEV_REQUIRE_HANDLE(feature, E_UNEXPECTED);
    const TevBaseUnknown_var document = feature->GetOwnerDocument();
    // Tested before the comparison, so that a feature without a document gives E_UNEXPECTED and
    // not a verdict on the product.
    TEV_REQUIRE_POINTER(document, E_UNEXPECTED);
    TEV_REQUIRE(document != product->GetOwnerDocument(), E_INVALIDARG);
    return S_OK;
}
