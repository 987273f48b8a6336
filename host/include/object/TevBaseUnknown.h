// The root of every component and interface.
//
// A component is one object with many faces: the interfaces that it implements itself and those that
// extensions add to its late type. From any face, a query reaches all the others.
#pragma once

#include <bit>
#include <cstddef>
#include <string_view>

#include "system/TevBasics.h"

/// The identifier of an interface or a class, in the standard GUID layout.
struct IID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];

    /// Two word comparisons: every cast runs this several times.
    constexpr bool operator==(const IID& other) const {
        struct Words {
            std::uint64_t low, high;
        };
        const auto mine = std::bit_cast<Words>(*this), theirs = std::bit_cast<Words>(other);
        return mine.low == theirs.low && mine.high == theirs.high;
    }
};

/// The identifier of a class or host interface that declares none: a hash of its name.
constexpr IID TevIidFromName(std::string_view name) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    return {static_cast<std::uint32_t>(hash),
            static_cast<std::uint16_t>(hash >> 32),
            static_cast<std::uint16_t>(hash >> 48),
            {}};
}

inline constexpr IID CLSID_TevBaseUnknown = TevIidFromName("TevBaseUnknown");

class TevMetaClass;

/// What a component tells the extensions that it carries.
enum class TevComponentState { Attached, Detached };

class TEV_HOST_API IUnknown {
public:
    /// The face that answers `iid`, with a reference for the caller; else null and E_NOINTERFACE.
    virtual HRESULT QueryInterface(const IID& iid, void** face) = 0;
    virtual unsigned AddRef() = 0;
    virtual unsigned Release() = 0;

protected:
    ~IUnknown() = default;
};

class TEV_HOST_API TevBaseUnknown : public IUnknown {
public:
    static const IID& ClassId();
    static const char* ClassName();
    static TevMetaClass* MetaObject();

    /// The host's allocator; null when memory is refused.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* memory) noexcept;

    /// Late binding for scripts, which no component offers: E_NOTIMPL.
    virtual HRESULT GetTypeInfoCount();
    virtual HRESULT GetTypeInfo();
    virtual HRESULT GetIDsOfNames();
    virtual HRESULT Invoke();

    using IUnknown::QueryInterface;
    /// The face that answers the interface of this name, with a reference for the caller; else null.
    virtual TevBaseUnknown* QueryInterface(const char* interfaceName);

    virtual ~TevBaseUnknown();

    /// The class of this object; for a component of the host, its late type.
    virtual TevMetaClass* GetMetaObject() const = 0;
    virtual const char* IsA() const;
    virtual bool IsAKindOf(const char* className) const;

    /// The component behind this face, without a new reference. One component gives one pointer, which
    /// can therefore key a map.
    virtual TevBaseUnknown* GetImpl(int option = 0) const = 0;

    /// Whether the component was deleted or unloaded. It stays safe to hold and to ask.
    virtual bool IsNull() const = 0;

    /// Whether both are faces of one component.
    virtual bool IsEqual(const TevBaseUnknown* other) const;

    /// Called by the object modeler alone, when `owner` takes this object in or lets it go.
    virtual void ChangeComponentState(TevComponentState state, TevBaseUnknown* owner) = 0;
};
