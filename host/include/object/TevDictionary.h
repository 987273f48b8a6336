// How a plug-in tells the host what it implements, and how its objects come to be.
#pragma once

#include "object/TevHandle.h"
#include "object/TevMetaClass.h"

class TevOMModule;

/// One entry of a registration table: declares one thing to the dictionary and answers its module.
using TevRegistrationFunction = TevOMModule* (*)();

/// A registration table, by its first and its last slot. Both are null; the entries lie between them.
struct TevOMModuleInfo {
    const TevRegistrationFunction* first;
    const TevRegistrationFunction* last;
};

/// The record by which the host finds a library's table. It announces itself when the library is loaded.
class TEV_HOST_API TevOMModule {
public:
    explicit TevOMModule(const TevOMModuleInfo& info);
    const TevOMModuleInfo& GetInfo() const { return info_; }

private:
    TevOMModuleInfo info_;
};

/// Makes a new object of one class, with one reference; null without memory.
using TevConstructorFunction = TevBaseUnknown* (*)();

/// Registering the same thing again changes nothing.
class TEV_HOST_API TevFillDictionary {
public:
    /// Declares an interface.
    static bool Register(const IID& iid, TevMetaClass* interfaceMeta);

    /// Declares that a class implements an interface, on the late types that it extends or else on itself.
    static bool Register(TevMetaClass* classMeta, TevMetaClass* interfaceMeta, TevCreationFunction create,
                         void* queryFunction, int option);

    /// Lets TevInstantiateComponent make a class.
    static bool RegisterFunctionCreation(const char* className, TevConstructorFunction construct);
};

/// A new component of the class registered under this name; null when there is none.
TEV_HOST_API TevBaseUnknown_var TevInstantiateComponent(const char* className);

/// The extension of `component` that carries the interface itself, made on the first call.
TEV_HOST_API IUnknown* ToCreateBOA(TevBaseUnknown* component, TevBaseUnknown* second, TevMetaClass* classMeta,
                                   const IID& iid, TevConstructorFunction construct);

/// The forwarder that `component` already has for `iid`, with a reference; else null.
TEV_HOST_API IUnknown* Tie_Link(TevBaseUnknown* component, TevBaseUnknown* second, const IID& iid);

/// Binds a new forwarder to `component` and to its one object of the class `classMeta`, which is made when
/// missing. The caller keeps its reference. False when the object could not be made.
TEV_HOST_API bool Tie_Construct(TevBaseUnknown* tie, TevMetaClass* tieMeta, TevBaseUnknown* component,
                                TevMetaClass* classMeta, TevConstructorFunction construct, TevBaseUnknown* second);
