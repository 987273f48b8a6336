// Run-time descriptions of classes, interfaces and late types. They live as long as the process.
#pragma once

#include <string>
#include <vector>

#include "object/TevBaseUnknown.h"

enum class ENUMTypeOfClass {
    Interface = 0,
    Implementation = 1,  ///< A component of its own; also a late type.
    DataExtension = 2,
    CacheExtension = 3,
    CodeExtension = 4,
    Tie = 6,        ///< A forwarder that its creation function makes anew each time.
    LinkedTie = 7,  ///< A forwarder that its creation function looks for first.
};

/// Makes the face of one interface for `component` and hands it out with a reference; null without memory.
using TevCreationFunction = IUnknown* (*)(TevBaseUnknown* component, TevBaseUnknown* second);

class TEV_HOST_API TevMetaClass {
public:
    TevMetaClass(std::string name, const IID& id, ENUMTypeOfClass kind, TevMetaClass* base, std::string framework);

    const char* IsA() const { return name_.c_str(); }
    bool IsAKindOf(const char* name) const;
    const IID& GetClassId() const { return id_; }
    ENUMTypeOfClass GetTypeOfClass() const { return kind_; }
    TevMetaClass* GetBaseClass() const { return base_; }
    const char* GetFramework() const { return framework_.c_str(); }

    /// The late types that this class extends, in the order given.
    const std::vector<TevMetaClass*>& GetExtended() const { return extended_; }
    void SetExtensionOf(TevMetaClass* lateType) { extended_.push_back(lateType); }

    /// How components of this type, or of a type derived from it, get the interface; null when they do not.
    TevCreationFunction FindImplementation(const IID& iid) const;

private:
    friend class TevFillDictionary;
    friend class TevLateTypes;

    struct Implementation {
        IID iid;
        TevCreationFunction create;
    };

    std::string name_;
    IID id_;
    ENUMTypeOfClass kind_;
    TevMetaClass* base_;
    std::string framework_;
    std::vector<TevMetaClass*> extended_;
    std::vector<Implementation> implementations_;
};

namespace vrq::internal {

/// Held while a meta-class is made. A thread may take it again.
class TEV_HOST_API om_guard {
public:
    om_guard();
    ~om_guard();
    om_guard(const om_guard&) = delete;
    om_guard& operator=(const om_guard&) = delete;
};

/// The meta-class of a late type, made when nobody has named it yet.
TEV_HOST_API TevMetaClass* fct_FindMetaObject(const char* lateType);

/// The meta-class of a class that extends `lateType` ("TevNull" for a component of its own).
TEV_HOST_API TevMetaClass* fct_RetrieveMetaObject(const char* name, ENUMTypeOfClass kind, TevMetaClass* base,
                                                  const char* lateType, const char* framework, std::size_t size);

/// The meta-class of an interface; the epilog lets queries by name find it.
TEV_HOST_API TevMetaClass* fct_InitMetaObjectItf(const IID& iid, TevMetaClass* base, const char* name,
                                                 const char* framework);
TEV_HOST_API void fct_InitMetaObjectItfEpilog(TevMetaClass* meta, const char* framework, const IID& iid);

/// The meta-class of the forwarder from an interface to the class `target`.
TEV_HOST_API TevMetaClass* Tie_InitMetaObject(const IID& iid, const char* interfaceName,
                                              TevMetaClass* interfaceMeta, TevMetaClass* target,
                                              ENUMTypeOfClass kind);

}  // namespace vrq::internal
