// References, instances and occurrences.
//
// Ownership runs downwards only: a reference owns its instances and the tree of occurrences of which it is the
// root, an instance its reference, an occurrence its instance. An owner clears the pointers back to it as it dies.
#pragma once

#include <cstdint>

#include "product/Engineering.h"

namespace host {

class Occurrence;

/// The part of a reference that all products show.
HRESULT GiveReference(Reference* reference, const IID& iid, TevBaseUnknown_var& out);
HRESULT CountChildren(const Reference* reference, int& count);

/// Makes `Base` a product.
template <class Base>
class Product : public Implements<Base, TevIProduct, TevIPrdObject, TevIPLMProducts> {
public:
    using Implements<Base, TevIProduct, TevIPrdObject, TevIPLMProducts>::Implements;

    /// Null when this product or its reference is gone.
    virtual Reference* GetReference() = 0;

    bool IsReference() override { return false; }
    bool IsRoot() override { return false; }
    HRESULT QueryReference(TevBaseUnknown_var& reference, const IID& iid) override {
        return GiveReference(GetReference(), iid, reference);
    }
    HRESULT QueryProduct(TevBaseUnknown_var& product, const IID& iid) override {
        return Give(Present<TevComponent>(this), iid, product);
    }
    HRESULT GetChildrenCount(int& count) override { return CountChildren(GetReference(), count); }
};

class Reference final
    : public Implements<Product<Definition>, TevIPrdSynchroEBOMProperties, TevIPrdSynchroEBOMExtensionAttr,
                        TevIPrdDeformabilityTarget, TevIMaterialLoader> {
public:
    explicit Reference(const TevUnicodeString& name);
    ~Reference() override;

    /// Each instance keeps its slot; that of a removed one stays null.
    const std::vector<Ref<Instance>>& Slots() const { return slots_; }
    int InstanceCount() const { return instanceCount_; }
    Instance& Add(Reference& child);

    /// This reference and all below it, each once.
    std::vector<Reference*> Descendants();
    bool IsUsed() const { return users_ > 0; }

    Occurrence& RootOccurrence();

    bool IsInEngineeringBom() const;
    /// Null when the engineering bill of material does not include the reference.
    EngineeringPart* CorrespondingPart();

    Reference* GetReference() override { return Present(this); }
    const char* KnowledgeType() const override { return "WosReference"; }
    bool IsNull() const override { return unloaded; }
    TevBaseUnknown_var GetOwnerDocument() override;

    bool IsReference() override { return true; }
    bool IsRoot() override { return !IsUsed(); }
    HRESULT ListChildEntities(TevListPtrTevIPLMNavEntity& instances, int option) override;
    HRESULT ListReferencingInstances(TevListPtrTevIPLMNavEntity& instances) override;
    bool IsPhantom() override { return phantom; }
    bool IsExcluded() override { return false; }
    HRESULT GetEBOMInclusion(bool& included) override;
    std::optional<PrdComponentOrId> GetDeformabilityTarget() override;
    HRESULT ListEntitiesToLoad(TevListPtrTevIPLMNavEntity& entities, const TevListValTevIType_var& types) override;
    HRESULT LoadEntities(const TevListPtrTevIPLMNavEntity&, int) override { return Refused() ? E_FAIL : S_OK; }

    bool phantom = false;
    bool unloaded = false;
    Ref<Reference> deformabilityTarget;
    Ref<Shape> shape;
    std::vector<Ref<FakeInstance>> fakeInstances;
    Ref<Container> storage;  ///< Names the owning document without keeping it open.

private:
    friend class Instance;

    std::vector<Ref<Instance>> slots_;
    int instanceCount_ = 0;
    int users_ = 0;
    Ref<Occurrence> rootOccurrence_;
    Ref<EngineeringPart> part_;
};

class Instance final : public Implements<Product<PlmComponent>, TevIAlias, TevIPLMNavEntity, TevIPLMNavInstance,
                                         TevIPrdSynchroEBOMProperties> {
public:
    Instance(Reference& assembly, std::size_t slot, Reference& placed);
    ~Instance() override;

    /// Both are null once the instance is removed.
    Reference* Assembly() const { return assembly_; }
    Reference* Placed() const { return placed_.get(); }

    std::size_t Slot() const { return slot_; }
    /// Grows whenever the instance places something else.
    unsigned Generation() const { return generation_; }

    void Replace(Reference& replacement);
    void Remove();

    TwinInstance& Twin();

    Reference* GetReference() override { return Present(Placed()); }
    const char* KnowledgeType() const override { return "WosInstance"; }
    bool IsNull() const override { return assembly_ == nullptr; }
    TevBaseUnknown_var GetOwnerDocument() override { return assembly_ ? assembly_->GetOwnerDocument() : nullptr; }

    TevUnicodeString GetAlias() override;
    HRESULT GetInstantiatedReference(TevIPLMNavReference_var& reference) override {
        return Give(GetReference(), reference);
    }
    bool IsPhantom() override { return false; }
    bool IsExcluded() override { return excluded; }

    bool excluded = false;

private:
    friend class Reference;

    void Place(Reference* placed);
    void Detach();

    unsigned generation_ = 0;
    Reference* assembly_;
    std::size_t slot_;
    Ref<Reference> placed_;
    Ref<TwinInstance> twin_;
};

/// Made on first demand and then kept. An edit of the structure tells no occurrence: each finds out by looking
/// up its path, so an edit costs the same however often the assembly is used.
class Occurrence final
    : public Implements<Product<Link<Object>>, TevIPLMNavOccurrence, TevILinkableObject,
                        TevIPrdLinkableObjectMediator, TevIPathAccess, TevIBuildPath, TevIInstance, TevIAlias> {
public:
    explicit Occurrence(Reference& root);
    Occurrence(Occurrence& parent, Instance& instance);
    ~Occurrence() override;

    /// Any occurrence's root may have changed: an instance placed something else or went, or a reference died.
    static void ForgetRoots() { ++structureEdits_; }

    /// Null unless the instance is one of this occurrence's reference.
    Occurrence* Child(Instance& instance);
    std::vector<Occurrence*> Children();

    Reference* GetReference() override { return IsNull() ? nullptr : Present(Placed()); }
    bool IsNull() const override { return Root() == nullptr; }
    TevBaseUnknown_var GetOwnerDocument() override;
    TevUnicodeString GetAlias() override;
    TevIAttrValue_var FindAttrValue(const TevUnicodeString& name) override;

    HRESULT GetRelatedInstance(TevIPLMNavInstance_var& instance) override;
    HRESULT GetRelatedReference(TevIPLMNavReference_var& reference) override {
        return Give(GetReference(), reference);
    }
    HRESULT ListChildOccurrences(TevListValTevIPLMNavOccurrence_var& children) override;
    HRESULT ListRepOccurrences(TevListValTevIPLMNavRepOccurrence_var& representations) override;

    TevIPrdObject_var GetLinkedProduct(int) override { return Face<TevIPrdObject>(Present(this)); }
    HRESULT GetProductPath(TevListValTevIPrdObject_var& path) override;
    HRESULT GetPointedObject(TevBaseUnknown_var& object) override { return GiveComponent(Present(this), object); }
    HRESULT GetPathElement(TevPathElement& path) override { return Refused() ? E_FAIL : BuildPath(path); }
    HRESULT ExtractPathElement(const TevPathElement&, TevPathElement& path) override {
        return Refused() ? E_FAIL : BuildPath(path);
    }

private:
    friend class Reference;

    /// Null when the path no longer leads to a loaded root.
    Reference* Root() const;
    Reference* Placed() const { return instance_ ? instance_->Placed() : root_; }
    bool ChildrenAreStale() const { return instance_ && instance_->Generation() != generation_; }
    /// The path breaks here: the instance went, or the parent dropped its children or must drop them.
    bool IsCutOff() const { return instance_->IsNull() || !parent_ || parent_->ChildrenAreStale(); }
    void DropChildren();
    HRESULT BuildPath(TevPathElement& path);

    /// Counts the edits that can change a root, so that an answer of Root stays good until the next one.
    static inline std::uint64_t structureEdits_ = 1;

    unsigned generation_ = 0;    ///< Of the instance, when the children were made.
    Reference* root_ = nullptr;  ///< Set in a root occurrence alone.
    mutable Reference* knownRoot_ = nullptr;
    mutable std::uint64_t rootKnownAt_ = 0;  ///< The count of edits when knownRoot_ was found.
    Occurrence* parent_ = nullptr;
    Ref<Instance> instance_;
    std::vector<Ref<Occurrence>> children_;  ///< By the slot of their instances.
};

/// Releases an object without nesting destructors, which a deep assembly would pile higher than the stack.
void ReleaseFlat(TevBaseUnknown_var object);

template <class T>
void ReleaseFlat(Ref<T>& owner) {
    TevBaseUnknown_var object = static_cast<TevComponent*>(owner.get());
    owner = nullptr;
    ReleaseFlat(std::move(object));
}

}  // namespace host
