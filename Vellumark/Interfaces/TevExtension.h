// The glue of every class that the library registers with the host:
//
//     class TevENumbering final : public TevExtension<TevENumbering, TevINumbering> {
//     public:
//         static constexpr TevClassInfo kClass{"TevENumbering", ENUMTypeOfClass::CodeExtension, {"Numbering"}};
//
// An extension reaches the feature that it extends by casting itself: TevISpecObject_var feature = this.
#pragma once

#include <array>
#include <atomic>

#include "Vellumod.h"

inline constexpr const char* kVellumarkFramework = "Vellumark";

struct TevClassInfo {
    const char* name;
    ENUMTypeOfClass kind;
    std::array<const char*, 7> lateTypes;  ///< Null after the last.
};

/// A meta-class that is made on first use, under the host's guard.
class TevLazyMetaClass {
public:
    template <class Make>
    TevMetaClass* Get(Make make) {
        if (!meta_) {
            const vrq::internal::om_guard guard;
            if (!meta_) meta_ = make();
        }
        return meta_;
    }

private:
    std::atomic<TevMetaClass*> meta_ = nullptr;
};

/// Gives the class `Self` its meta-class, made from Self::kClass and derived from that of `Base`.
template <class Self, class Base>
class TevClass : public Base {
public:
    static TevMetaClass* MetaObject() {
        static TevLazyMetaClass meta;
        return meta.Get(MakeMetaClass);
    }
    static const IID& ClassId() { return MetaObject()->GetClassId(); }
    static const char* ClassName() { return MetaObject()->IsA(); }

    /// A new object, whose one reference is the caller's; null without memory.
    static TevBaseUnknown* CreateItself() { return new Self; }

    TevMetaClass* GetMetaObject() const override { return MetaObject(); }

private:
    static TevMetaClass* MakeMetaClass() {
        const auto& [name, kind, lateTypes] = Self::kClass;
        TevMetaClass* meta = vrq::internal::fct_RetrieveMetaObject(name, kind, Base::MetaObject(), lateTypes[0],
                                                                   kVellumarkFramework, sizeof(Self));
        for (std::size_t i = 1; i < lateTypes.size() && lateTypes[i]; ++i) {
            meta->SetExtensionOf(vrq::internal::fct_FindMetaObject(lateTypes[i]));
        }
        return meta;
    }
};

/// A class that extends the host's components. `Base` is its interface, or an adapter of the host.
template <class Self, class Base>
using TevExtension = TevClass<Self, TevAttachable<Base>>;
