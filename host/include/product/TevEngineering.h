// The engineering bill of material: the structure of parts to order that stands beside the product structure.
//
// An engineering part is a TevIPLMNavReference with attributes, but no TevIPrdObject. Its child entities mirror
// its product's instances, without the excluded ones and with the children of a phantom in its place; the
// instances of fake parts, which exist in this structure alone, come last. An engineering instance carries the
// "Find Number" and a fake part's quantity. It is its own drawing link, with no linked product and no path.
#pragma once

#include "product/TevProduct.h"

TEV_DECLARE_INTERFACE(TevIPrdSynchroEBOMExtensionAttr);
TEV_DECLARE_INTERFACE(TevIPrdSynchroEBOMProperties);

/// Answered by product references, which can be phantoms, and by their instances, which can be excluded.
class TevIPrdSynchroEBOMProperties : public TevInterface<TevIPrdSynchroEBOMProperties> {
public:
    virtual bool IsPhantom() = 0;
    virtual bool IsExcluded() = 0;
};

/// Answered by product references.
class TevIPrdSynchroEBOMExtensionAttr : public TevInterface<TevIPrdSynchroEBOMExtensionAttr> {
public:
    /// False for a phantom or a reference that is not manufacturable. Untouched on failure.
    virtual HRESULT GetEBOMInclusion(bool& included) = 0;
};

class TEV_HOST_API PartAuthoringServices {
public:
    /// The part of a product's reference: its target's for a deformed one, and itself for a part. Null and
    /// E_FAIL for a reference that the engineering bill of material does not include.
    static HRESULT GetCorrespondingPart(const TevBaseUnknown_var& product, TevBaseUnknown_var& part);

    /// Loads the part structure of each product into the bag.
    static HRESULT LoadPartsFromPhysical(const TevListValTevBaseUnknown_var& products, TevOmbLifeCycleRootsBag& bag,
                                         bool expand);
};

class TEV_HOST_API PartAccessServices {
public:
    /// Appends the engineering instance of each product instance that has one.
    static HRESULT GetCorrespondingEBOMFromInstance(const TevListValTevPLMID& instances,
                                                    TevListValTevPLMID& engineeringInstances);
};
