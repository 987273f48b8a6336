// References and their instances.
#include "product/Structure.h"

#include <unordered_set>

namespace host {
namespace {

// Keeps the graph of references and of the instances that place them in one another. Add, Replace
// and Remove edit it, and each change of what an instance places runs through Instance::Place,
// which counts users, raises the generation and makes the occurrences forget their roots. Objects
// let go on the way pass through ReleaseFlat, which destroys them in a loop instead of in nested
// calls. Destructors clear the pointers back to the dying object, because its parts may be held
// elsewhere.
TevMetaClass* InstanceLateType() {
    static TevMetaClass* const type = LateType("PCCMemWosInstance");
    return type;
}

}  // namespace

void ReleaseFlat(TevBaseUnknown_var object) {
    static auto* const waiting = new std::vector<TevBaseUnknown_var>;
    static bool releasing = false;
    if (object) waiting->push_back(std::move(object));
    // Only the outermost call runs the loop. A destructor started by the loop that calls in again
    // just leaves its object in the list, so a chain of any length needs the same depth of stack.
    if (std::exchange(releasing, true)) return;
    while (!waiting->empty()) {
        // Taken out of the list before it dies at the end of the pass, because its destructor may
        // add to the list.
        const TevBaseUnknown_var next = std::move(waiting->back());
        waiting->pop_back();
    }
    releasing = false;
}

HRESULT GiveReference(Reference* reference, const IID& iid, TevBaseUnknown_var& out) {
    return Give(reference, iid, out, "QueryReference");
}

HRESULT CountChildren(const Reference* reference, int& count) {
    if (Refused("GetChildrenCount") || !reference) return E_FAIL;
    count = reference->InstanceCount();
    return S_OK;
}

Reference::Reference(const TevUnicodeString& name) : Implements(LateType("PCCMemWosReference"), name) {}

Reference::~Reference() {
    // Cached roots may point to this reference, so they are dropped before anything else is taken
    // apart.
    Occurrence::ForgetRoots();
    if (rootOccurrence_) rootOccurrence_->root_ = nullptr;
    if (part_) part_->product = nullptr;
    for (const auto& fake : fakeInstances) fake->Detach();
    for (const auto& instance : slots_) {
        if (instance) instance->Detach();
    }
}

Instance& Reference::Add(Reference& child) {
    // The size before the insertion is the index of the new entry, so slot numbers and positions
    // agree: the first instance gets slot 0.
    slots_.push_back(Make<Instance>(*this, slots_.size(), child));
    ++instanceCount_;
    Touch();
    return *slots_.back();
}

std::vector<Reference*> Reference::Descendants() {
    std::vector<Reference*> found = {this};
    std::unordered_set<Reference*> seen = {this};
    // The list is result and queue in one, walked by index because it grows meanwhile. A reference
    // enters it only when first seen: if A places B twice and C once, the result is A, B, C.
    for (std::size_t i = 0; i < found.size(); ++i) {
        for (const auto& instance : found[i]->slots_) {
            if (instance && seen.insert(instance->Placed()).second) found.push_back(instance->Placed());
        }
    }
    return found;
}

Occurrence& Reference::RootOccurrence() {
    if (!rootOccurrence_) rootOccurrence_ = Make<Occurrence>(*this);
    return *rootOccurrence_;
}

// Asked for every instance that the engineering structure lists, so the common answers spell out nothing.
bool Reference::IsInEngineeringBom() const {
    if (phantom) return false;
    AttributeValue* value = Find("V_IsManufacturable");
    // Without the attribute the reference is included. With it, only "true" in any mixture of
    // cases counts, and every other text excludes.
    if (!value) return true;
    TevUnicodeString manufacturable = value->Spelled();
    manufacturable.ToLower();
    return manufacturable == "true";
}

EngineeringPart* Reference::CorrespondingPart() {
    if (!IsInEngineeringBom()) return nullptr;
    // The part is that of the target, found through a chain of targets if need be. Each reference
    // on the way must itself be in the engineering structure, or the answer is null.
    if (Reference* target = Present(deformabilityTarget.get())) return target->CorrespondingPart();
    if (!part_) part_ = Make<EngineeringPart>(alias, this);
    return part_.get();
}

TevBaseUnknown_var Reference::GetOwnerDocument() {
    return storage && !unloaded ? storage->GetDocument() : Implements::GetOwnerDocument();
}

HRESULT Reference::ListChildEntities(TevListPtrTevIPLMNavEntity& instances, int) {
    instances.RemoveAll();
    if (Refused() || unloaded) return E_FAIL;
    for (const auto& instance : slots_) {
        if (instance) instances.Append(Face<TevIPLMNavEntity>(instance.get()));
    }
    return S_OK;
}

HRESULT Reference::ListReferencingInstances(TevListPtrTevIPLMNavEntity& instances) {
    instances.RemoveAll();
    // A reference counts the instances that place it in users_, but does not know which they are.
    return E_NOTIMPL;
}

HRESULT Reference::GetEBOMInclusion(bool& included) {
    if (Refused()) return E_FAIL;
    included = IsInEngineeringBom();
    return S_OK;
}

std::optional<PrdComponentOrId> Reference::GetDeformabilityTarget() {
    if (!deformabilityTarget) return std::nullopt;
    return PrdComponentOrId(TevPLMID(deformabilityTarget.get()));
}

HRESULT Reference::ListEntitiesToLoad(TevListPtrTevIPLMNavEntity& entities, const TevListValTevIType_var&) {
    entities.RemoveAll();
    if (Refused()) return E_FAIL;
    for (Reference* reference : Descendants()) {
        if (reference->shape) entities.Append(Face<TevIPLMNavEntity>(reference));
    }
    return S_OK;
}

Instance::Instance(Reference& assembly, std::size_t slot, Reference& placed)
    : Implements(InstanceLateType()), assembly_(&assembly), slot_(slot) {
    Place(&placed);
}

Instance::~Instance() = default;

void Instance::Replace(Reference& replacement) {
    // Placing the same reference again would raise the generation and make the occurrences drop
    // their children for nothing.
    if (&replacement == Placed()) return;
    Place(&replacement);
    assembly_->Touch();
}

void Instance::Remove() {
    // Fetched first, because Detach clears assembly_.
    Reference& assembly = *assembly_;
    Detach();
    --assembly.instanceCount_;
    assembly.Touch();
    // Must come last, since the slot may hold the last reference to this instance. It is emptied,
    // not erased, so that the other instances keep their numbers.
    assembly.slots_[slot_] = nullptr;
}

void Instance::Place(Reference* placed) {
    Ref<Reference> former = std::exchange(placed_, placed);
    if (placed) ++placed->users_;
    if (former) --former->users_;
    ++generation_;
    Occurrence::ForgetRoots();
    // Comes last because it may destroy the former reference, which detaches instances of its own.
    // By then this instance is already in its new state.
    ReleaseFlat(former);
}

void Instance::Detach() {
    assembly_ = nullptr;
    if (twin_) twin_->mirrored = nullptr;
    Place(nullptr);
}

TwinInstance& Instance::Twin() {
    if (!twin_) twin_ = Make<TwinInstance>(Present(this));
    return *twin_;
}

// Numbers start at 1: a reference with the alias "Bolt" in slot 2 gives "Bolt.3", even after
// earlier instances are removed.
TevUnicodeString Instance::GetAlias() { return placed_ ? placed_->alias + "." + std::to_string(slot_ + 1) : ""; }

}  // namespace host
