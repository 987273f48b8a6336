// The drawing-link service.
#include "product/Structure.h"

using namespace host;

namespace {

enum LinkStatus { kLoaded = 1, kNotLoaded = 2, kUnset = 3 };

/// The link to an object that is not its own.
class ObjectLink final : public Link<Object> {
public:
    explicit ObjectLink(TevComponent& object) : object_(&object) {}

    bool IsNull() const override { return object_->IsNull(); }
    TevBaseUnknown_var GetLinkedObject(int) override { return Present(object_.get()); }

private:
    Ref<TevComponent> object_;
};

Ref<TevComponent> LinkTo(const TevBaseUnknown_var& object) {
    // The library asks most for the link of an occurrence, which is the occurrence itself: that spares the search
    // through all the faces of a component.
    if (auto* occurrence = As<Occurrence>(object)) return Present(occurrence);
    TevComponent* component = Present(As<TevComponent>(object));
    if (!component || component->Resolve(IID_TevIDftLinkableObject)) return component;
    if (auto* reference = As<Reference>(object)) return &reference->RootOccurrence();
    return Make<ObjectLink>(*component).get();
}

Occurrence* Follow(Reference* root, const TevListValTevIPrdObject_var& path) {
    Occurrence* occurrence = root ? &root->RootOccurrence() : nullptr;
    for (int position = 1; occurrence && position <= path.Size(); ++position) {
        const TevIPrdObject_var& step = path[position];
        if (!step || (position == path.Size() && step->IsReference())) continue;
        auto* instance = As<Instance>(step);
        occurrence = instance ? occurrence->Child(*instance) : nullptr;
    }
    return occurrence;
}

}  // namespace

HRESULT TevDfsLinksToolbox::BuildDftLink(TevIDftLinkableObject_var& link, const TevILinkableObject_var& object) {
    return Give(LinkTo(object).get(), link);
}

HRESULT TevDfsLinksToolbox::BuildDftLink(TevIDftLinkableObject_var& link, const TevIPrdObject_var& root,
                                         const TevListValTevIPrdObject_var& path) {
    return Give(Follow(Present(As<Reference>(root)), path), link);
}

HRESULT TevDfsLinksToolbox::SetExternalObject(const TevIDftLinkableObject_var& link,
                                              const TevISpecAttrAccess_var& access, const TevISpecAttrKey_var& key,
                                              int index) {
    const auto object = Face<TevILinkableObject>(link ? As<TevComponent>(link->GetLinkedObject(0)) : nullptr);
    return object && access ? access->SetExternalObject(key, object, index, false) : E_FAIL;
}

HRESULT TevDfsLinksToolbox::GetExternalObject(TevIDftLinkableObject_var& link, const TevISpecAttrAccess_var& access,
                                              const TevISpecAttrKey_var& key, int index, TevFlavorParam, bool,
                                              int* status) {
    link = nullptr;
    TevBaseUnknown_var object;
    if (!access || FAILED(access->GetExternalObject(key, 0, object, index))) return E_FAIL;
    link = Face<TevIDftLinkableObject>(LinkTo(object).get());
    if (status) *status = link ? kLoaded : std::max(index, 1) <= access->GetListSize(key) ? kNotLoaded : kUnset;
    return S_OK;
}
