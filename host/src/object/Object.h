// How the host writes its own components:
//
//     class Table final : public Implements<Feature, TevIDrwTable, TevIDrwTableModel> { ... };
//
// Inside the host, objects reach each other by class (As, Ref), not by interface query.
#pragma once

#include <typeinfo>

#include "object/TevInterface.h"
#include "system/Faults.h"

/// Declares the host's late types; a friend of the meta-class, since a plug-in may name a type before the
/// host has said what it derives from.
class TevLateTypes {
public:
    static TevMetaClass* Declare(const char* name, const char* base);
};

namespace host {

/// The late type of this name, derived from `base` when one is given. A look-up by text: keep the answer.
inline TevMetaClass* LateType(const char* name, const char* base = nullptr) {
    return TevLateTypes::Declare(name, base);
}

/// How many components exist, apart from the permanent ones.
inline int g_liveComponents = 0;

/// A component of a late type.
class Object : public TevComponent {
public:
    explicit Object(TevMetaClass* lateType = TevBaseUnknown::MetaObject()) : lateType_(lateType) {}
    TevMetaClass* GetMetaObject() const override { return lateType_; }

private:
    TevMetaClass* lateType_;
};

/// Adds the interfaces `Faces` to the component class `Base`.
template <class Base, class... Faces>
class Implements : public Base, public Faces... {
public:
    using Base::Base;

    using Base::QueryInterface;
    HRESULT QueryInterface(const IID& iid, void** face) override { return Base::QueryInterface(iid, face); }
    unsigned AddRef() override { return Base::AddRef(); }
    unsigned Release() override { return Base::Release(); }
    TevMetaClass* GetMetaObject() const override { return Base::GetMetaObject(); }
    TevBaseUnknown* GetImpl(int option = 0) const override { return Base::GetImpl(option); }
    bool IsNull() const override { return Base::IsNull(); }
    void ChangeComponentState(TevComponentState, TevBaseUnknown*) override {}

protected:
    TevBaseUnknown* FindOwnFace(const IID& iid) override {
        TevBaseUnknown* face = nullptr;
        (void)((iid == Faces::ClassId() && (face = static_cast<Faces*>(this))) || ...);
        return face ? face : Base::FindOwnFace(iid);
    }
};

/// The component behind a face, as the class T; null when it is of another class.
template <class T>
T* As(const TevBaseUnknown_var& object) {
    TevBaseUnknown* component = object.Identity();
    if constexpr (std::is_final_v<T>) {
        // Spares the search through the bases, of which a component has one for each face.
        const bool exact = component && typeid(*component) == typeid(T);
        return exact ? static_cast<T*>(dynamic_cast<void*>(component)) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

/// A handle on one face of a component. Unlike a cast, it cannot be refused: the host does not fail itself.
template <class Interface>
TevHandle<Interface> Face(TevComponent* component) {
    TevHandle<Interface> handle;
    if (component) static_cast<TevBaseUnknown_var&>(handle) = component->Resolve(Interface::ClassId());
    return handle;
}

/// A counted reference to a component by its class.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : handle_(static_cast<TevComponent*>(object)) {}

    T* get() const { return static_cast<T*>(static_cast<TevComponent*>(handle_.get())); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return static_cast<bool>(handle_); }
    bool operator==(const Ref& other) const { return handle_.get() == other.handle_.get(); }

private:
    TevBaseUnknown_var handle_;
};

template <class T, class... Arguments>
Ref<T> Make(Arguments&&... arguments) {
    const Ref<T> made = new T(std::forward<Arguments>(arguments)...);
    made->Release();
    return made;
}

/// Makes a component that lasts as long as the process and so is no leak. Keep it reachable from a static.
template <class T, class... Arguments>
T* MakePermanent(Arguments&&... arguments) {
    --g_liveComponents;
    return new T(std::forward<Arguments>(arguments)...);
}

}  // namespace host
