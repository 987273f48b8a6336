// How the host's dictionary gets an object of the library for a component.
#pragma once

#include "module/Forwarders.h"
#include "object/TevDictionary.h"

// Offers two ways to hand out an interface of a class. CreateBoa leaves the work to ToCreateBOA
// and needs no forwarder, while Tie::Create makes a forwarder and binds it to the component. Both
// pass Class::CreateItself as the means to make the implementing object.
template <class Interface, class Class>
IUnknown* CreateBoa(TevBaseUnknown* component, TevBaseUnknown* second) {
    return ToCreateBOA(component, second, Class::MetaObject(), Interface::ClassId(), Class::CreateItself);
}

/// A forwarder with its meta-class.
template <class Interface, class Class, ENUMTypeOfClass kKind>
class Tie final : public Forwarder<Interface, Class> {
public:
    static TevMetaClass* MetaObject() {
        // Static in a template, so each combination of interface, class and kind has its own
        // meta-class.
        static TevLazyMetaClass meta;
        return meta.Get([] {
            return vrq::internal::Tie_InitMetaObject(Interface::ClassId(), Interface::ClassName(),
                                                     Interface::MetaObject(), Class::MetaObject(), kKind);
        });
    }
    TevMetaClass* GetMetaObject() const override { return MetaObject(); }

    static IUnknown* Create(TevBaseUnknown* component, TevBaseUnknown* second) {
        if constexpr (kKind == ENUMTypeOfClass::LinkedTie) {
            // An existing linked tie is returned as it is, so that the component does not get a
            // second one for this interface.
            if (IUnknown* existing = Tie_Link(component, second, Interface::ClassId())) return existing;
        }
        // The handle releases the new tie if the binding fails; on success Detach gives its
        // reference to the caller.
        auto tie = TevBaseUnknown_var::Adopt(new Tie);
        const bool bound = tie && Tie_Construct(tie.get(), MetaObject(), component, Class::MetaObject(),
                                                Class::CreateItself, second);
        return bound ? tie.Detach() : nullptr;
    }
};
