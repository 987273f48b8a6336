// How the host declares an interface of its own:
//
//     TEV_DECLARE_INTERFACE(TevIBuild);
//     class TevIBuild : public TevInterface<TevIBuild> { ... };
#pragma once

#include "object/TevHandle.h"
#include "object/TevMetaClass.h"

#define TEV_DECLARE_INTERFACE(Interface)                                            \
    TEV_DECLARE_HANDLE(Interface);                                                  \
    constexpr const char* TevInterfaceName(const Interface*) { return #Interface; } \
    inline constexpr IID IID_##Interface = TevIidFromName(#Interface)

template <class Self>
class TevInterface : public TevBaseUnknown {
public:
    static constexpr const char* ClassName() { return TevInterfaceName(static_cast<Self*>(nullptr)); }
    static const IID& ClassId() {
        static constexpr IID kId = TevIidFromName(ClassName());
        return kId;
    }
    static TevMetaClass* MetaObject() {
        return vrq::internal::fct_InitMetaObjectItf(ClassId(), TevBaseUnknown::MetaObject(), ClassName(), "Host");
    }
};
