// The engineering structure. It is read off the product structure on demand; only fake parts are its own.
#pragma once

#include <list>

#include "product/Components.h"
#include "product/TevEngineering.h"

namespace host {

class FakeInstance;
class Instance;
class Reference;

/// The part of a product, which owns it, or a fake part.
class EngineeringPart final : public Definition {
public:
    EngineeringPart(const TevUnicodeString& name, Reference* itsProduct);

    const char* KnowledgeType() const override { return g_alternateDataLevel ? "Part" : "WosEBOMPartReference"; }
    HRESULT ListChildEntities(TevListPtrTevIPLMNavEntity& instances, int option) override;
    HRESULT ListReferencingInstances(TevListPtrTevIPLMNavEntity& instances) override;

    Reference* product;  ///< Null for a fake part.

private:
    friend class FakeInstance;
    std::list<FakeInstance*> placements_;
};

class EngineeringInstance
    : public Implements<Link<PlmComponent>, TevIPLMNavEntity, TevIPLMNavInstance, TevIPrdLinkableObjectMediator> {
public:
    EngineeringInstance();

    /// Null when the instance stands for nothing to order.
    virtual EngineeringPart* GetPart() const = 0;

    HRESULT GetInstantiatedReference(TevIPLMNavReference_var& reference) override {
        return Give(GetPart(), reference);
    }
    HRESULT GetPointedObject(TevBaseUnknown_var& object) override { return GiveComponent(Present(this), object); }
};

/// Mirrors a product instance, which owns it.
class TwinInstance final : public EngineeringInstance {
public:
    explicit TwinInstance(Instance* instance) : mirrored(instance) {}

    EngineeringPart* GetPart() const override;
    bool IsNull() const override { return mirrored == nullptr; }

    Instance* mirrored;
};

/// Places a fake part in an assembly, which owns it.
class FakeInstance final : public EngineeringInstance {
public:
    FakeInstance(Reference& assembly, EngineeringPart& part);

    void Remove();
    /// Lets go of the assembly and the part.
    void Detach();

    EngineeringPart* GetPart() const override { return part_.get(); }
    bool IsNull() const override { return assembly_ == nullptr; }

private:
    Reference* assembly_;
    Ref<EngineeringPart> part_;
    std::list<FakeInstance*>::iterator placement_;
};

}  // namespace host
