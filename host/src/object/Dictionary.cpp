// Meta-classes, registrations and the creation of extensions.
#include "object/Dictionary.h"

#include <cstring>
#include <map>
#include <mutex>

#include "object/Object.h"

namespace {

struct Dictionary {
    std::recursive_mutex guard;
    std::map<std::string, TevMetaClass> classes;
    std::map<std::string, IID> interfaces;
    std::map<std::string, TevConstructorFunction> constructors;
    std::vector<TevOMModule*> modules;
    std::vector<std::string> registrations;
};

/// Never destroyed: components that die at exit still ask their meta-class.
Dictionary& TheDictionary() {
    static auto* const dictionary = new Dictionary;
    return *dictionary;
}

TevMetaClass* FindOrMake(const std::string& name, const IID& id, ENUMTypeOfClass kind, TevMetaClass* base,
                         const char* framework) {
    const vrq::internal::om_guard guard;
    return &TheDictionary().classes.try_emplace(name, name, id, kind, base, framework).first->second;
}

/// False when this was registered before.
bool Record(const std::string& registration) {
    auto& registrations = TheDictionary().registrations;
    if (std::ranges::find(registrations, registration) != registrations.end()) return false;
    registrations.push_back(registration);
    return true;
}

TevComponent& ComponentOf(TevBaseUnknown* face) { return *static_cast<TevComponent*>(face->GetImpl()); }

TevBaseUnknown* FindOrAttach(TevComponent& component, const IID& id, TevConstructorFunction construct) {
    if (TevBaseUnknown* attached = component.FindAttached(id)) return attached;
    TevBaseUnknown* made = construct();
    if (made) component.Attach(id, made, &component);
    return made;
}

IUnknown* WithReference(TevBaseUnknown* object) {
    if (object) object->AddRef();
    return object;
}

}  // namespace

TevMetaClass::TevMetaClass(std::string name, const IID& id, ENUMTypeOfClass kind, TevMetaClass* base,
                           std::string framework)
    : name_(std::move(name)), id_(id), kind_(kind), base_(base), framework_(std::move(framework)) {}

// One pass over the characters, which stops at the first that differs: the library asks this of every component of
// every balloon.
bool TevMetaClass::IsAKindOf(const char* name) const {
    return std::strcmp(name_.c_str(), name) == 0 || (base_ && base_->IsAKindOf(name));
}

TevCreationFunction TevMetaClass::FindImplementation(const IID& iid) const {
    for (const Implementation& implementation : implementations_) {
        if (implementation.iid == iid) return implementation.create;
    }
    return base_ ? base_->FindImplementation(iid) : nullptr;
}

TevMetaClass* TevBaseUnknown::MetaObject() {
    static TevMetaClass* const meta =
        FindOrMake("TevBaseUnknown", CLSID_TevBaseUnknown, ENUMTypeOfClass::Implementation, nullptr, "Host");
    return meta;
}

TevMetaClass* TevLateTypes::Declare(const char* name, const char* base) {
    TevMetaClass* type = vrq::internal::fct_FindMetaObject(name);
    if (base) type->base_ = vrq::internal::fct_FindMetaObject(base);
    return type;
}

namespace vrq::internal {

om_guard::om_guard() { TheDictionary().guard.lock(); }
om_guard::~om_guard() { TheDictionary().guard.unlock(); }

TevMetaClass* fct_FindMetaObject(const char* lateType) {
    return FindOrMake(lateType, TevIidFromName(lateType), ENUMTypeOfClass::Implementation,
                      TevBaseUnknown::MetaObject(), "Host");
}

TevMetaClass* fct_RetrieveMetaObject(const char* name, ENUMTypeOfClass kind, TevMetaClass* base,
                                     const char* lateType, const char* framework, std::size_t) {
    TevMetaClass* meta = FindOrMake(name, TevIidFromName(name), kind, base, framework);
    if (meta->GetExtended().empty()) meta->SetExtensionOf(fct_FindMetaObject(lateType));
    return meta;
}

TevMetaClass* fct_InitMetaObjectItf(const IID& iid, TevMetaClass* base, const char* name, const char* framework) {
    return FindOrMake(name, iid, ENUMTypeOfClass::Interface, base, framework);
}

void fct_InitMetaObjectItfEpilog(TevMetaClass* meta, const char*, const IID& iid) {
    TheDictionary().interfaces[meta->IsA()] = iid;
}

TevMetaClass* Tie_InitMetaObject(const IID& iid, const char* interfaceName, TevMetaClass* interfaceMeta,
                                 TevMetaClass* target, ENUMTypeOfClass kind) {
    const std::string name = std::string("TIE") + interfaceName + target->IsA();
    return FindOrMake(name, iid, kind, interfaceMeta, target->GetFramework());
}

}  // namespace vrq::internal

TevOMModule::TevOMModule(const TevOMModuleInfo& info) : info_(info) { TheDictionary().modules.push_back(this); }

bool TevFillDictionary::Register(const IID& iid, TevMetaClass* interfaceMeta) {
    TheDictionary().interfaces[interfaceMeta->IsA()] = iid;
    return Record(interfaceMeta->IsA());
}

bool TevFillDictionary::Register(TevMetaClass* classMeta, TevMetaClass* interfaceMeta, TevCreationFunction create,
                                 void*, int) {
    std::string description = std::string(classMeta->IsA()) + ": " + interfaceMeta->IsA() + ", kind " +
                              std::to_string(static_cast<int>(classMeta->GetTypeOfClass())) + ", on";
    for (const TevMetaClass* type : classMeta->GetExtended()) description += std::string(" ") + type->IsA();
    if (!Record(description)) return false;

    const bool isComponent = classMeta->GetTypeOfClass() == ENUMTypeOfClass::Implementation;
    for (TevMetaClass* type : isComponent ? std::vector{classMeta} : classMeta->GetExtended()) {
        type->implementations_.push_back({interfaceMeta->GetClassId(), create});
    }
    return true;
}

bool TevFillDictionary::RegisterFunctionCreation(const char* className, TevConstructorFunction construct) {
    TheDictionary().constructors[className] = construct;
    return Record(std::string("new ") + className);
}

TevBaseUnknown_var TevInstantiateComponent(const char* className) {
    const auto& constructors = TheDictionary().constructors;
    const auto found = constructors.find(className);
    return found == constructors.end() ? nullptr : TevBaseUnknown_var::Adopt(found->second());
}

IUnknown* ToCreateBOA(TevBaseUnknown* component, TevBaseUnknown*, TevMetaClass*, const IID& iid,
                      TevConstructorFunction construct) {
    return WithReference(FindOrAttach(ComponentOf(component), iid, construct));
}

IUnknown* Tie_Link(TevBaseUnknown* component, TevBaseUnknown*, const IID& iid) {
    return WithReference(ComponentOf(component).FindAttached(iid));
}

bool Tie_Construct(TevBaseUnknown* tie, TevMetaClass* tieMeta, TevBaseUnknown* component, TevMetaClass* classMeta,
                   TevConstructorFunction construct, TevBaseUnknown*) {
    TevComponent& owner = ComponentOf(component);
    TevBaseUnknown* target =
        owner.GetMetaObject() == classMeta ? &owner : FindOrAttach(owner, classMeta->GetClassId(), construct);
    if (!target) return false;
    owner.Attach(tieMeta->GetClassId(), tie, target);
    tie->AddRef();
    return true;
}

namespace host {

IID IidOfInterface(const char* name) {
    const auto& interfaces = TheDictionary().interfaces;
    const auto found = interfaces.find(name);
    return found == interfaces.end() ? TevIidFromName(name) : found->second;
}

const std::vector<TevOMModule*>& Modules() { return TheDictionary().modules; }
const std::vector<std::string>& Registrations() { return TheDictionary().registrations; }

}  // namespace host
