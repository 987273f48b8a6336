// Occurrences, and the service that gives a root its own.
#include "product/Structure.h"

namespace host {
namespace {

// Builds the tree of occurrences below a root reference on demand and answers questions about the
// path that leads to each. Child fills one slot of an occurrence, and Children asks Child for each
// instance present. Root decides whether the path upwards still ends at a root, and its answer is
// kept in each occurrence until the shared count structureEdits_ moves. GetReference and IsNull
// rest on Root, so an occurrence learns of an edit when it is next asked, not when the edit
// happens.
TevMetaClass* OccurrenceLateType() {
    static TevMetaClass* const type = LateType("WosOccurrence");
    return type;
}

class OccurrenceServices final : public Implements<Object, TevIOccurrenceServices> {
public:
    HRESULT GetRootOccurrence(const TevIPLMNavReference_var& reference, TevIPLMNavOccurrence_var& occurrence,
                              TevBaseUnknown_var& extra, bool, bool) override {
        extra = nullptr;
        Reference* root = Present(As<Reference>(reference));
        return Give(root ? &root->RootOccurrence() : nullptr, occurrence);
    }
};

}  // namespace

Occurrence::Occurrence(Reference& root) : Implements(LateType("WosRootOccurrence")), root_(&root) {}

Occurrence::Occurrence(Occurrence& parent, Instance& instance)
    : Implements(OccurrenceLateType()),
      generation_(instance.Generation()),
      parent_(&parent),
      instance_(&instance) {}

Occurrence::~Occurrence() { DropChildren(); }

void Occurrence::DropChildren() {
    // Children that someone else still holds may have a root cached, so the count must move on
    // before they are cut off. With nothing to drop, the cached answers of all other occurrences
    // stay good.
    if (!children_.empty()) ForgetRoots();
    for (Ref<Occurrence>& child : children_) {
        // A child held elsewhere outlives this occurrence, and its pointer would dangle. The null
        // also makes IsCutOff true for it.
        if (child) child->parent_ = nullptr;
        ReleaseFlat(child);
    }
    children_.clear();
}

// The library asks every occurrence it meets, so a walk to the root for each question would cost a deep chain
// the square of its depth. The first question after an edit walks up to the first occurrence that knows its root,
// or that ends the path, and every occurrence on the way learns the answer too.
Reference* Occurrence::Root() const {
    const Occurrence* last = this;
    while (last->rootKnownAt_ != structureEdits_ && last->instance_ && !last->IsCutOff()) last = last->parent_;

    // The walk stops for one of three reasons, tested in this order: a current cached answer is
    // taken even if it is null; an occurrence with an instance was cut off, so there is no root;
    // what remains is a root occurrence, whose root_ is null once its reference has died.
    Reference* root = last->rootKnownAt_ == structureEdits_ ? last->knownRoot_
                      : last->instance_                     ? nullptr
                                                            : last->root_;
    for (const Occurrence* step = this;; step = step->parent_) {
        step->knownRoot_ = root;
        step->rootKnownAt_ = structureEdits_;
        // Tested before stepping up, since the parent of the last occurrence may be null.
        if (step == last) break;
    }
    return Present(root);
}

Occurrence* Occurrence::Child(Instance& instance) {
    // A removed instance has no assembly, and one of another reference does not belong here. Past
    // this line Placed() cannot be null, because it equals the assembly of a live instance.
    if (instance.IsNull() || instance.Assembly() != Placed()) return nullptr;
    // The instance now places something else, so the old children stand for slots of the former
    // reference. A root occurrence has no instance and is never stale.
    if (ChildrenAreStale()) {
        DropChildren();
        generation_ = instance_->Generation();
    }
    // Slots are added at the end and emptied but never erased, so this can only lengthen the list
    // and no child is lost.
    children_.resize(Placed()->Slots().size());
    Ref<Occurrence>& child = children_[instance.Slot()];
    if (!child) child = Make<Occurrence>(*this, instance);
    return child.get();
}

std::vector<Occurrence*> Occurrence::Children() {
    std::vector<Occurrence*> children;
    const Reference* reference = GetReference();
    if (!reference) return children;
    for (const auto& instance : reference->Slots()) {
        // Slots of removed instances are skipped, so a position in the result is not a slot
        // number: slots 0 and 2 in use give positions 0 and 1.
        if (instance) children.push_back(Child(*instance));
    }
    return children;
}

TevBaseUnknown_var Occurrence::GetOwnerDocument() {
    Reference* root = Root();
    return root ? root->GetOwnerDocument() : nullptr;
}

TevUnicodeString Occurrence::GetAlias() { return instance_ ? instance_->GetAlias() : root_ ? root_->alias : ""; }

TevIAttrValue_var Occurrence::FindAttrValue(const TevUnicodeString& name) {
    return instance_ ? instance_->FindAttrValue(name) : nullptr;
}

HRESULT Occurrence::GetRelatedInstance(TevIPLMNavInstance_var& instance) {
    instance = nullptr;
    if (Refused() || IsNull()) return E_FAIL;
    instance = Face<TevIPLMNavInstance>(instance_.get());
    return S_OK;
}

HRESULT Occurrence::ListChildOccurrences(TevListValTevIPLMNavOccurrence_var& children) {
    children.RemoveAll();
    if (Refused() || !GetReference()) return E_FAIL;
    for (Occurrence* child : Children()) children.Append(Face<TevIPLMNavOccurrence>(child));
    return S_OK;
}

HRESULT Occurrence::ListRepOccurrences(TevListValTevIPLMNavRepOccurrence_var& representations) {
    representations.RemoveAll();
    const Reference* reference = GetReference();
    if (Refused() || !reference) return E_FAIL;
    if (reference->shape) representations.Append(Face<TevIPLMNavRepOccurrence>(reference->shape.get()));
    return S_OK;
}

HRESULT Occurrence::GetProductPath(TevListValTevIPrdObject_var& path) {
    if (FAILED(Implements::GetProductPath(path))) return E_FAIL;
    // Collects instances from the bottom up, hence the reversal below. The root occurrence has no
    // instance and adds nothing: for root, A, B the steps are B, A and the path becomes A, B.
    for (const Occurrence* step = this; step->instance_; step = step->parent_) {
        path.Append(Face<TevIPrdObject>(step->instance_.get()));
    }
    std::reverse(path.begin(), path.end());
    return S_OK;
}

HRESULT Occurrence::BuildPath(TevPathElement& path) {
    if (IsNull()) return E_FAIL;
    TevListValTevBaseUnknown_var elements;
    // Here the elements are the occurrences themselves, root included, so root, A, B give three.
    // The check above matters, since a path that was cut off would end early and look complete.
    for (Occurrence* step = this; step; step = step->parent_) elements.Append(step);
    std::reverse(elements.begin(), elements.end());
    path = TevPathElement(std::move(elements));
    return S_OK;
}

}  // namespace host

TevIOccurrenceServices_var TevGetOccurrenceServices() {
    static auto* const services = host::MakePermanent<host::OccurrenceServices>();
    return host::Refused() ? nullptr : host::Face<TevIOccurrenceServices>(services);
}
