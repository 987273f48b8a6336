// Engineering parts, their instances and the services that lead to them from products.
#include "product/Structure.h"

namespace host {
namespace {

TevMetaClass* EngineeringInstanceLateType() {
    static TevMetaClass* const type = LateType("WosEBOMPartInstance");
    return type;
}

/// The instance's reference, unless the instance is excluded.
Reference* OrderedReference(Instance* instance) {
    return instance && !instance->excluded ? instance->GetReference() : nullptr;
}

EngineeringPart* PartPlacedBy(Instance* instance) {
    Reference* reference = OrderedReference(instance);
    return reference ? reference->CorrespondingPart() : nullptr;
}

EngineeringPart* PartOf(const TevBaseUnknown_var& product) {
    if (auto* part = As<EngineeringPart>(product)) return part;
    Reference* reference = Present(As<Reference>(product));
    if (auto* instance = As<Instance>(product)) reference = instance->GetReference();
    if (auto* occurrence = As<Occurrence>(product)) reference = occurrence->GetReference();
    return reference ? reference->CorrespondingPart() : nullptr;
}

}  // namespace

EngineeringPart::EngineeringPart(const TevUnicodeString& name, Reference* itsProduct)
    : Definition(LateType("WosEBOMPartReference"), name), product(itsProduct) {}

HRESULT EngineeringPart::ListChildEntities(TevListPtrTevIPLMNavEntity& instances, int) {
    instances.RemoveAll();
    if (Refused()) return E_FAIL;

    TevListPtrTevIPLMNavEntity fakes;
    std::vector<Instance*> waiting;
    const auto expand = [&](const Reference& assembly) {
        const auto& slots = assembly.Slots();
        for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) waiting.push_back(slot->get());
        for (const auto& fake : assembly.fakeInstances) fakes.Append(Face<TevIPLMNavEntity>(fake.get()));
    };

    if (product) expand(*product);
    while (!waiting.empty()) {
        Instance* instance = waiting.back();
        waiting.pop_back();
        if (PartPlacedBy(instance)) {
            instances.Append(Face<TevIPLMNavEntity>(&instance->Twin()));
        } else if (const Reference* phantom = OrderedReference(instance)) {
            expand(*phantom);
        }
    }
    instances.Append(fakes);
    return S_OK;
}

HRESULT EngineeringPart::ListReferencingInstances(TevListPtrTevIPLMNavEntity& instances) {
    instances.RemoveAll();
    if (Refused()) return E_FAIL;
    if (product) return E_NOTIMPL;
    for (FakeInstance* placement : placements_) instances.Append(Face<TevIPLMNavEntity>(placement));
    return S_OK;
}

EngineeringInstance::EngineeringInstance() : Implements(EngineeringInstanceLateType()) {}

EngineeringPart* TwinInstance::GetPart() const { return PartPlacedBy(mirrored); }

FakeInstance::FakeInstance(Reference& assembly, EngineeringPart& part)
    : assembly_(&assembly), part_(&part), placement_(part.placements_.insert(part.placements_.end(), this)) {}

void FakeInstance::Remove() {
    Reference& assembly = *assembly_;
    Detach();
    std::erase(assembly.fakeInstances, Ref<FakeInstance>(this));
}

void FakeInstance::Detach() {
    assembly_ = nullptr;
    part_->placements_.erase(placement_);
    part_ = nullptr;
}

}  // namespace host

using namespace host;

HRESULT PartAuthoringServices::GetCorrespondingPart(const TevBaseUnknown_var& product, TevBaseUnknown_var& part) {
    return GiveComponent(PartOf(product), part);
}

HRESULT PartAuthoringServices::LoadPartsFromPhysical(const TevListValTevBaseUnknown_var& products,
                                                     TevOmbLifeCycleRootsBag& bag, bool) {
    if (Refused()) return E_FAIL;
    for (const auto& product : products) {
        if (EngineeringPart* part = PartOf(product)) bag.InsertRoot(part);
    }
    return S_OK;
}

HRESULT PartAccessServices::GetCorrespondingEBOMFromInstance(const TevListValTevPLMID& instances,
                                                             TevListValTevPLMID& engineeringInstances) {
    if (Refused()) return E_FAIL;
    for (const TevPLMID& id : instances) {
        auto* instance = As<Instance>(id.Designated());
        if (PartPlacedBy(instance)) engineeringInstances.Append(TevPLMID(&instance->Twin()));
    }
    return S_OK;
}
