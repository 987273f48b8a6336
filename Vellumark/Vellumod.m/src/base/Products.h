// What the library reads of the host's products.
#pragma once

#include "base/Checks.h"
#include "knowledge/TevTypes.h"
#include "product/TevProduct.h"

/// The reference of a product, which for a reference is itself; null when there is none.
TevIPrdObject_var ReferenceOf(const TevIPrdObject_var& product);

/// The part that a deformed component was made from; null for any other product.
TevIPrdObject_var UndeformedOf(const TevIPrdDeformabilityTarget_var& product);

/// Whether `listed`, the product of a line, is what a balloon on one of `products` stands for: its reference, or
/// the part that the reference is a deformed copy of, unless `deformedShown`: deformed components that are items of
/// their own stand for themselves alone.
bool IsListedFor(const TevBaseUnknown_var& listed, const TevListValTevIPrdObject_var& products,
                 bool deformedShown = false);
/// The same for a balloon on one product.
bool IsListedFor(const TevBaseUnknown_var& listed, const TevIPrdObject_var& product, bool deformedShown = false);

/// The occurrence of a reference taken as a root; null on failure.
HRESULT GetRootOccurrence(const TevIPLMNavReference_var& reference, TevIPLMNavOccurrence_var& occurrence);

/// The material applied to the first representation of a reference; null when there is none.
HRESULT GetAppliedMaterial(const TevIPLMNavReference_var& reference, TevBaseUnknown_var& material);

/// Null when the object has no attributes, or not this one.
TevIAttrValue_var AttributeOf(const TevIInstance_var& object, const TevUnicodeString& name);

/// How much of a fake part one engineering instance stands for; 0 when it does not say.
double QuantityOf(const TevIInstance_var& instance);

/// S_OK when a feature may link to this product; E_INVALIDARG for a product of the feature's own document.
HRESULT CheckInAnotherDocument(const TevILinkableObject_var& product, const TevILinkableObject_var& feature);
