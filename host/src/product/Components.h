// The units of product data, and what their classes share.
#pragma once

#include "drafting/TevLinks.h"
#include "knowledge/Attributed.h"
#include "product/TevMaterials.h"

namespace host {

/// The object, unless it is null, removed or unloaded.
template <class T>
T* Present(T* object) {
    return object && !object->IsNull() ? object : nullptr;
}

/// Hands out the face `iid` of a component: the whole of a getter. Null and E_FAIL without one, or when refused.
HRESULT Give(TevComponent* component, const IID& iid, TevBaseUnknown_var& out,
             const char* operation = __builtin_FUNCTION());

template <class Interface>
HRESULT Give(TevComponent* component, TevHandle<Interface>& out, const char* operation = __builtin_FUNCTION()) {
    return Give(component, Interface::ClassId(), out, operation);
}

/// Hands out the component itself, as Give does its face CLSID_TevBaseUnknown, without a search through its faces.
HRESULT GiveComponent(TevComponent* component, TevBaseUnknown_var& out,
                      const char* operation = __builtin_FUNCTION());

class PlmComponent : public Implements<Attributed, TevIPLMComponent, TevILinkableObject> {
public:
    using Implements::Implements;

    TevPLMID GetIdentificator() override { return TevPLMID(Refused() ? nullptr : Self()); }
    TevBaseUnknown_var GetOwnerDocument() override { return Present(Self()); }

private:
    TevComponent* Self() { return this; }
};

/// A named component with change marks: its "C_modified" and its stamp.
class Stamped : public Implements<PlmComponent, TevIAlias, TevIOmbLinkSynchroStamp> {
public:
    Stamped(TevMetaClass* lateType, TevUnicodeString name);

    /// Moves both marks.
    void Touch();

    TevUnicodeString GetAlias() override { return alias; }
    HRESULT GetSynchroStamp(const TevOmxAny& selector, TevOmxAny& stamp) override;

    TevUnicodeString alias;

private:
    std::int64_t modified_ = 0;
};

class Material final : public Implements<Stamped, TevIMaterialReference> {
public:
    explicit Material(const TevUnicodeString& name) : Implements(LateType("MaterialReference"), name) {}
    const char* KnowledgeType() const override { return "Material"; }
};

/// The representation of a product. It is its own occurrence, wherever the product stands.
class Shape final : public Implements<PlmComponent, TevIPLMNavRepOccurrence> {
public:
    explicit Shape(Material& applied) : material(&applied) {}
    HRESULT GetRepComponent(TevBaseUnknown_var& component) override { return GiveComponent(this, component); }

    const Ref<Material> material;
};

/// What an instance places: a product reference or an engineering part.
class Definition : public Implements<Stamped, TevIPLMNavEntity, TevIPLMNavReference, TevIEquivalentProxyBSM> {
public:
    using Implements::Implements;

    std::optional<TevWeight> GetDeclaredWeightObject() override { return declaredWeight; }
    std::optional<TevWeight> GetComputedWeightObject(int) override { return computedWeight; }

    std::optional<TevWeight> declaredWeight;
    std::optional<TevWeight> computedWeight;
};

/// Makes `Base` a drawing link: to itself and without a product, unless the derived class says otherwise.
template <class Base>
class Link : public Implements<Base, TevIDftLinkableObject> {
public:
    using Implements<Base, TevIDftLinkableObject>::Implements;

    TevBaseUnknown_var GetLinkedObject(int) override { return Present<TevComponent>(this); }
    TevIPrdObject_var GetLinkedProduct(int) override { return nullptr; }

    HRESULT GetPointedProduct(TevBaseUnknown_var& product) override {
        return GiveComponent(As<TevComponent>(GetLinkedProduct(0)), product);
    }

    HRESULT GetProductPath(TevListValTevIPrdObject_var& path) override {
        path.RemoveAll();
        return Refused() || this->IsNull() ? E_FAIL : S_OK;
    }

    bool IsSameLink(const TevIDftLinkableObject_var& other) override {
        const TevBaseUnknown_var object = GetLinkedObject(0);
        return object && other && object == other->GetLinkedObject(0);
    }
};

}  // namespace host
