// Handles: counted references that cast on assignment.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "object/TevComponent.h"
#include "system/TevList.h"

/// A reference to any face of a component. Two handles are equal when they hold the same component.
class TevBaseUnknown_var {
public:
    TevBaseUnknown_var() = default;
    TevBaseUnknown_var(std::nullptr_t) {}
    TevBaseUnknown_var(TevBaseUnknown* object) : object_(object) {
        if (object_) object_->AddRef();
    }
    /// A class with several faces is a TevBaseUnknown several times over, but a TevComponent once.
    TevBaseUnknown_var(TevComponent* component) : TevBaseUnknown_var(static_cast<TevBaseUnknown*>(component)) {}
    TevBaseUnknown_var(const TevBaseUnknown_var& other) : TevBaseUnknown_var(other.object_) {}
    TevBaseUnknown_var(TevBaseUnknown_var&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    TevBaseUnknown_var& operator=(TevBaseUnknown_var other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~TevBaseUnknown_var() {
        if (object_) object_->Release();
    }

    /// Takes over a reference that the caller owns.
    static TevBaseUnknown_var Adopt(TevBaseUnknown* object) {
        TevBaseUnknown_var handle;
        handle.object_ = object;
        return handle;
    }

    /// Gives the reference up to the caller.
    [[nodiscard]] TevBaseUnknown* Detach() { return std::exchange(object_, nullptr); }

    explicit operator bool() const { return object_ != nullptr; }
    TevBaseUnknown* get() const { return object_; }

    /// Raises the null-handle error on a null handle.
    TevBaseUnknown* operator->() const {
        if (!object_) ThrowErrorNullVar();
        return object_;
    }

    /// The component, as a key for maps; null for a null handle.
    TevBaseUnknown* Identity() const { return object_ ? object_->GetImpl() : nullptr; }
    bool equal_to(const TevBaseUnknown_var& other) const { return Identity() == other.Identity(); }
    friend bool operator==(const TevBaseUnknown_var& a, const TevBaseUnknown_var& b) { return a.equal_to(b); }

    [[noreturn]] TEV_HOST_API static void ThrowErrorNullVar();

protected:
    /// Holds the face of `object` that answers `iid`, or null.
    void CastTo(IUnknown* object, const IID& iid) {
        void* face = nullptr;
        if (object) object->QueryInterface(iid, &face);
        *this = Adopt(static_cast<TevBaseUnknown*>(face));
    }

private:
    TevBaseUnknown* object_ = nullptr;
};

/// A reference to the face `Interface`. Made from any other pointer or handle, it asks the component for
/// that face and is null when the component refuses.
template <class Interface>
class TevHandle : public TevBaseUnknown_var {
public:
    TevHandle() = default;
    TevHandle(std::nullptr_t) {}
    TevHandle(TevBaseUnknown* object) { __CastTo(object); }
    TevHandle(TevComponent* component) { __CastTo(component); }
    TevHandle(const TevBaseUnknown_var& other) { __CastTo(other.get()); }

    Interface* get() const { return static_cast<Interface*>(TevBaseUnknown_var::get()); }
    Interface* operator->() const { return static_cast<Interface*>(TevBaseUnknown_var::operator->()); }

    void __CastTo(IUnknown* object) { CastTo(object, Interface::ClassId()); }
};

template <>
struct std::hash<TevBaseUnknown_var> {
    std::size_t operator()(const TevBaseUnknown_var& handle) const { return std::hash<void*>()(handle.Identity()); }
};
template <class Interface>
struct std::hash<TevHandle<Interface>> : std::hash<TevBaseUnknown_var> {};

using TevListValTevBaseUnknown_var = TevList<TevBaseUnknown_var>;

/// Names an interface with its handle and its list of handles, ahead of its definition. May be repeated.
#define TEV_DECLARE_HANDLE(Interface)             \
    class Interface;                              \
    using Interface##_var = TevHandle<Interface>; \
    using TevListVal##Interface##_var = TevList<Interface##_var>
