// What a product is made of, and what it weighs.
#pragma once

#include "product/TevProduct.h"

TEV_DECLARE_INTERFACE(TevIEquivalentProxyBSM);
TEV_DECLARE_INTERFACE(TevIMaterialLoader);
TEV_DECLARE_INTERFACE(TevIMaterialReference);

/// A material: a component with an alias, attributes, its own "C_modified" and its own stamp.
class TevIMaterialReference : public TevInterface<TevIMaterialReference> {};

/// Answered by product references.
class TevIMaterialLoader : public TevInterface<TevIMaterialLoader> {
public:
    /// Replaces the list by the references, from this one down, that have a material.
    virtual HRESULT ListEntitiesToLoad(TevListPtrTevIPLMNavEntity& entities,
                                       const TevListValTevIType_var& types) = 0;
    virtual HRESULT LoadEntities(const TevListPtrTevIPLMNavEntity& entities, int option) = 0;
};

/// A component as seen along a path of components.
class TEV_HOST_API TevOmbObjectInContext {
public:
    /// E_FAIL for a null component.
    static HRESULT CreateObjectInContext(const TevListValTevIPLMComponent_var& path,
                                         const TevIPLMComponent_var& component, TevOmbObjectInContext& object);

private:
    friend class TevMatAppliedAccess;
    TevIPLMComponent_var component_;
};

class TEV_HOST_API TevMatAppliedAccess {
public:
    /// The material applied to a representation, by its face of this name; null and E_FAIL without one.
    static HRESULT GetMaterialCore(const TevOmbObjectInContext& object, TevBaseUnknown_var& core,
                                   const char* interfaceName);
};

struct TevWeight {
    double mass;  ///< In kilograms.
};

/// Answered by product references and fake parts. Empty when there is no such weight.
class TevIEquivalentProxyBSM : public TevInterface<TevIEquivalentProxyBSM> {
public:
    virtual std::optional<TevWeight> GetDeclaredWeightObject() = 0;
    virtual std::optional<TevWeight> GetComputedWeightObject(int kind) = 0;
};
