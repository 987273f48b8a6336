// The product structure.
//
// A reference is a part or an assembly. An instance places a reference in an assembly. An occurrence is an
// instance as seen along one path from a root; one root and one path always give the same occurrence. All three
// are products (TevIPrdObject, TevIProduct) with attributes (TevIInstance); an occurrence shows its instance's.
//
// Listings replace what the list held, and out-handles are null on failure. What is removed or unloaded reads
// IsNull(), as do the occurrences below a removed instance or below one whose reference was replaced.
#pragma once

#include "product/TevComponents.h"

TEV_DECLARE_INTERFACE(TevIBuildPath);
TEV_DECLARE_INTERFACE(TevIOccurrenceServices);
TEV_DECLARE_INTERFACE(TevIPLMNavEntity);
TEV_DECLARE_INTERFACE(TevIPLMNavInstance);
TEV_DECLARE_INTERFACE(TevIPLMNavOccurrence);
TEV_DECLARE_INTERFACE(TevIPLMNavReference);
TEV_DECLARE_INTERFACE(TevIPLMNavRepInstance);
TEV_DECLARE_INTERFACE(TevIPLMNavRepOccurrence);
TEV_DECLARE_INTERFACE(TevIPLMNavRepReference);
TEV_DECLARE_INTERFACE(TevIPLMProducts);
TEV_DECLARE_INTERFACE(TevIPathAccess);
TEV_DECLARE_INTERFACE(TevIPrdDeformabilityTarget);
TEV_DECLARE_INTERFACE(TevIPrdLinkableObjectMediator);
TEV_DECLARE_INTERFACE(TevIPrdObject);
TEV_DECLARE_INTERFACE(TevIProduct);
TEV_DECLARE_INTERFACE(TevIPsiRepresentationReference);

class TevIProduct : public TevInterface<TevIProduct> {};

class TevIPrdObject : public TevInterface<TevIPrdObject> {
public:
    virtual bool IsReference() = 0;

    /// Whether this is a reference that no instance uses.
    virtual bool IsRoot() = 0;

    /// The face `iid` of the product's reference, which for a reference is itself.
    virtual HRESULT QueryReference(TevBaseUnknown_var& reference, const IID& iid) = 0;
    /// The face `iid` of the product itself.
    virtual HRESULT QueryProduct(TevBaseUnknown_var& product, const IID& iid) = 0;
};

class TevIPLMProducts : public TevInterface<TevIPLMProducts> {
public:
    /// How many instances the product's reference holds, the excluded ones among them.
    virtual HRESULT GetChildrenCount(int& count) = 0;
};

/// A reference or an instance, of a product or of an engineering part.
class TevIPLMNavEntity : public TevInterface<TevIPLMNavEntity> {};
using TevListPtrTevIPLMNavEntity = TevListValTevIPLMNavEntity_var;

class TevIPLMNavReference : public TevInterface<TevIPLMNavReference> {
public:
    /// The instances that it holds.
    virtual HRESULT ListChildEntities(TevListPtrTevIPLMNavEntity& instances, int option) = 0;
    /// The instances that place it, in whichever assembly, oldest first. Only fake parts offer this.
    virtual HRESULT ListReferencingInstances(TevListPtrTevIPLMNavEntity& instances) = 0;
};

class TevIPLMNavInstance : public TevInterface<TevIPLMNavInstance> {
public:
    virtual HRESULT GetInstantiatedReference(TevIPLMNavReference_var& reference) = 0;
};

class TevIPLMNavOccurrence : public TevInterface<TevIPLMNavOccurrence> {
public:
    /// Null with S_OK for the occurrence of a root.
    virtual HRESULT GetRelatedInstance(TevIPLMNavInstance_var& instance) = 0;
    virtual HRESULT GetRelatedReference(TevIPLMNavReference_var& reference) = 0;

    virtual HRESULT ListChildOccurrences(TevListValTevIPLMNavOccurrence_var& children) = 0;
    virtual HRESULT ListRepOccurrences(TevListValTevIPLMNavRepOccurrence_var& representations) = 0;
};

class TevIOccurrenceServices : public TevInterface<TevIOccurrenceServices> {
public:
    /// The occurrence of a reference taken as a root. E_FAIL for an engineering part, which has none.
    virtual HRESULT GetRootOccurrence(const TevIPLMNavReference_var& reference,
                                      TevIPLMNavOccurrence_var& occurrence, TevBaseUnknown_var& extra, bool create,
                                      bool option) = 0;
};

/// Null on failure.
TEV_HOST_API TevIOccurrenceServices_var TevGetOccurrenceServices();

/// A representation, such as a shape, under an occurrence.
class TevIPLMNavRepOccurrence : public TevInterface<TevIPLMNavRepOccurrence> {
public:
    virtual HRESULT GetRepComponent(TevBaseUnknown_var& component) = 0;
};

class TevIPLMNavRepReference : public TevInterface<TevIPLMNavRepReference> {
public:
    /// The instances that place the representation.
    virtual HRESULT ListRepInstances(TevListValTevBaseUnknown_var& instances) = 0;
};

class TevIPLMNavRepInstance : public TevInterface<TevIPLMNavRepInstance> {
public:
    /// The object under which the instance places its representation.
    virtual HRESULT GetAggregatingReference(TevBaseUnknown_var& reference) = 0;
};

class TevIPsiRepresentationReference : public TevInterface<TevIPsiRepresentationReference> {
public:
    /// The products that the representation belongs to.
    virtual HRESULT ListProducts(TevListValTevBaseUnknown_var& products) = 0;
};

/// What an external link to a placed product resolves to.
class TevIPrdLinkableObjectMediator : public TevInterface<TevIPrdLinkableObjectMediator> {
public:
    /// The occurrence, or the engineering instance.
    virtual HRESULT GetPointedObject(TevBaseUnknown_var& object) = 0;
};

/// The occurrences from a root's own down to a leaf, with a cursor that moves towards the root.
class TevPathElement {
public:
    TevPathElement() = default;
    explicit TevPathElement(TevListValTevBaseUnknown_var elements) : elements_(std::move(elements)) {}

    /// Both put the cursor on the leaf.
    void InitToLeafElement() { cursor_ = elements_.Size(); }
    void InitToLeafObject() { InitToLeafElement(); }

    /// The element at the cursor, which moves up; null beyond the root.
    TevBaseUnknown_var NextFatherElement() { return cursor_ > 0 ? elements_[cursor_--] : nullptr; }

    /// The position of an element, the root's being 1; 0 when it is not on the path.
    int FindElement(const TevBaseUnknown_var& element) const { return elements_.Locate(element); }

private:
    TevListValTevBaseUnknown_var elements_;
    int cursor_ = 0;
};

class TevIPathAccess : public TevInterface<TevIPathAccess> {
public:
    virtual HRESULT GetPathElement(TevPathElement& path) = 0;
};

class TevIBuildPath : public TevInterface<TevIBuildPath> {
public:
    /// An occurrence knows its whole path, whatever the context.
    virtual HRESULT ExtractPathElement(const TevPathElement& context, TevPathElement& path) = 0;
};

/// A component that may not be loaded.
class PrdComponentOrId {
public:
    explicit PrdComponentOrId(TevPLMID id) : id_(std::move(id)) {}
    const TevPLMID& GetId() const { return id_; }

    /// Null when it is not loaded.
    TevIPLMComponent_var TryGetComponent() const { return TevWosNavPLMServices::CreateSimpleObj(id_); }

private:
    TevPLMID id_;
};

/// Answered by every product reference.
class TevIPrdDeformabilityTarget : public TevInterface<TevIPrdDeformabilityTarget> {
public:
    /// The reference of which this one is a deformed copy, such as the straight hose of a bent one.
    virtual std::optional<PrdComponentOrId> GetDeformabilityTarget() = 0;
};
