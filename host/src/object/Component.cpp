// The root operations, and the way from a component to its extensions.
#include <new>

#include "object/Dictionary.h"
#include "object/Object.h"
#include "system/TevError.h"

const IID& TevBaseUnknown::ClassId() { return CLSID_TevBaseUnknown; }
const char* TevBaseUnknown::ClassName() { return MetaObject()->IsA(); }

void* TevBaseUnknown::operator new(std::size_t size) noexcept { return ::operator new(size, std::nothrow); }
void TevBaseUnknown::operator delete(void* memory) noexcept { ::operator delete(memory); }

TevBaseUnknown::~TevBaseUnknown() = default;

HRESULT TevBaseUnknown::GetTypeInfoCount() { return E_NOTIMPL; }
HRESULT TevBaseUnknown::GetTypeInfo() { return E_NOTIMPL; }
HRESULT TevBaseUnknown::GetIDsOfNames() { return E_NOTIMPL; }
HRESULT TevBaseUnknown::Invoke() { return E_NOTIMPL; }

TevBaseUnknown* TevBaseUnknown::QueryInterface(const char* interfaceName) {
    void* face = nullptr;
    QueryInterface(host::IidOfInterface(interfaceName), &face);
    return static_cast<TevBaseUnknown*>(face);
}

const char* TevBaseUnknown::IsA() const { return GetMetaObject()->IsA(); }
bool TevBaseUnknown::IsAKindOf(const char* className) const { return GetMetaObject()->IsAKindOf(className); }
bool TevBaseUnknown::IsEqual(const TevBaseUnknown* other) const { return other && GetImpl() == other->GetImpl(); }

void TevBaseUnknown_var::ThrowErrorNullVar() { throw TevNullHandleError(); }

TevComponent::TevComponent() { ++host::g_liveComponents; }

TevComponent::~TevComponent() {
    DropExtensions();
    --host::g_liveComponents;
}

unsigned TevComponent::Release() {
    if (--references_ > 0) return references_;
    delete this;
    return 0;
}

HRESULT TevComponent::QueryInterface(const IID& iid, void** face) {
    *face = nullptr;
    TevBaseUnknown* found = host::Refused() ? nullptr : Resolve(iid);
    if (!found) return E_NOINTERFACE;
    found->AddRef();
    *face = found;
    return S_OK;
}

TevBaseUnknown* TevComponent::Resolve(const IID& iid) {
    if (TevBaseUnknown* attached = FindAttached(iid)) return attached;
    if (TevBaseUnknown* own = FindOwnFace(iid)) return own;

    const TevCreationFunction create = GetMetaObject()->FindImplementation(iid);
    IUnknown* made = create ? create(this, nullptr) : nullptr;
    if (made) made->Release();  // It is attached by now, which keeps it.
    return FindAttached(iid);
}

TevBaseUnknown* TevComponent::FindOwnFace(const IID& iid) { return iid == CLSID_TevBaseUnknown ? this : nullptr; }

TevBaseUnknown* TevComponent::FindAttached(const IID& id) const {
    for (const Attached& attached : attached_) {
        if (attached.id == id) return attached.object;
    }
    return nullptr;
}

void TevComponent::Attach(const IID& id, TevBaseUnknown* object, TevBaseUnknown* owner) {
    attached_.push_back({id, object});
    object->ChangeComponentState(TevComponentState::Attached, owner);
}

void TevComponent::DropExtensions() {
    for (const Attached& attached : std::exchange(attached_, {})) {
        attached.object->ChangeComponentState(TevComponentState::Detached, this);
    }
}
