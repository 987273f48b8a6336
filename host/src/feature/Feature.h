// A feature: the base of everything that a document holds.
#pragma once

#include <list>
#include <map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "feature/TevEvents.h"
#include "feature/TevFeature.h"
#include "feature/TevProperty.h"
#include "object/Object.h"

namespace host {

class Container;

/// The numbers by which TevISpecObject::AddAttribute names a kind of attribute.
inline constexpr int kBooleanKind = 8;
inline constexpr int kStringKind = 18;
inline constexpr int kLinkKind = 24;
inline constexpr int kListKind = 25;
inline constexpr int kComponentKind = 26;
inline constexpr int kIntegerKind = 28;

/// What an attribute holds. A component has the attribute's feature as its father; a pointer does not.
enum class Holds { Integer, String, Link, Component, Pointer };
enum class Count { One, Many };

struct AttributeDefinition {
    const char* name;
    Holds holds;
    Count count = Count::One;
};

/// Made by Container::Add. Only the container owns it: fathers and attributes hold plain pointers, which
/// Delete takes away first.
class Feature : public Implements<Object, TevISpecAttrAccess, TevISpecObject, TevIProperty, TevILinkableObject,
                                  TevISpecEvents, TevIAlias, TevIDftAggregatedObject> {
public:
    explicit Feature(TevMetaClass* lateType, TevUnicodeString alias = {});

    /// Null once the feature is deleted.
    Container* GetContainer() const { return container_; }
    Feature* Father() const { return father_; }
    const std::list<Feature*>& Children() const { return children_; }
    void MoveUnder(Feature* father);

    /// The children of the class T, oldest first; the oldest of them, or null.
    template <class T>
    std::vector<T*> ChildrenOf() const {
        std::vector<T*> found;
        for (Feature* child : children_) {
            if (auto* wanted = dynamic_cast<T*>(child)) found.push_back(wanted);
        }
        return found;
    }
    template <class T>
    T* FirstChild() const {
        for (Feature* child : children_) {
            if (auto* wanted = dynamic_cast<T*>(child)) return wanted;
        }
        return nullptr;
    }

    /// The key of the attribute, which is added when missing.
    TevISpecAttrKey_var Define(const AttributeDefinition& definition);

    /// Counts a modification.
    void Touch() { ++modificationCount_; }

    /// Announces the deletion of the feature and its descendants while all still stand, then deletes them.
    void Delete();

    bool IsNull() const override { return container_ == nullptr; }

    // TevISpecObject
    TevUnicodeString GetType() override { return GetMetaObject()->IsA(); }
    TevISpecObject_var GetFather() override { return Face<TevISpecObject>(father_); }
    void SetFather(const TevISpecObject_var& father) override { MoveUnder(As<Feature>(father)); }
    TevListValTevISpecObject_var ListComponents() override;
    HRESULT ListPointing(TevListPtrTevSpecPointing& pointing) override;
    TevIContainer_var GetFeatContainer() override;
    TevISpecAttrKey_var AddAttribute(const char* name, int kind, int facet) override;
    TevISpecAttrKey_var AddListAttribute(const char* name, int kind, int elementKind, int facet) override;
    bool IsUpToDate(const TevBaseUnknown_var&) override { return upToDate_; }
    void SetUpToDate(bool upToDate) override { upToDate_ = upToDate; }
    HRESULT Update(const TevBaseUnknown_var& context) override;
    int GetModificationCount() override { return modificationCount_; }

    // TevISpecAttrAccess
    TevISpecAttrKey_var GetAttrKey(const char* name) override;
    bool IsValidKey(Key key) override { return Find(key) != nullptr; }
    int GetListSize(Key key) override { return ValuesOf(key).Size(); }
    HRESULT RemoveAt(Key key, int position) override;
    HRESULT Unset(Key key) override;
    int GetInteger(Key key, int index) override { return Read<int>(key, index); }
    HRESULT SetInteger(Key key, int value, int index) override { return Write(key, value, index); }
    TevUnicodeString GetString(Key key, int index) override { return Read<TevUnicodeString>(key, index); }
    HRESULT SetString(Key key, const TevUnicodeString& value, int index) override {
        return Write(key, value, index);
    }
    TevListValTevUnicodeString GetStringList(Key key) override;
    HRESULT SetStringList(Key key, const TevListValTevUnicodeString& values) override;
    TevISpecObject_var GetSpecObject(Key key, int index) override;
    HRESULT SetSpecObject(Key key, const TevISpecObject_var& feature, int index, bool option) override;
    HRESULT InsertSpecObjectAt(Key key, const TevISpecObject_var& feature, int position) override;
    HRESULT MoveSpecObject(Key key, const TevISpecObject_var& feature, int position) override;
    HRESULT RemoveSpecObject(Key key, const TevISpecObject_var& feature) override;
    int LocateSpecObject(Key key, const TevISpecObject_var& feature) override;
    TevListValTevBaseUnknown_var ListSpecObjects(Key key, int option) override;
    TevListValTevBaseUnknown_var ListSpecObjectsOfType(Key key, const IID& iid) override;
    HRESULT GetExternalObject(Key key, int resolution, TevBaseUnknown_var& object, int index) override;
    HRESULT SetExternalObject(Key key, const TevILinkableObject_var& object, int index, bool option) override;
    TevListValTevBaseUnknown_var ListPointingObjects(const IID& iid, int option1, int option2) override;

    // TevIProperty
    HRESULT GetProperty(const char* name, CORBAAny& value) override;
    HRESULT SetProperty(const char* name, CORBAAny value) override;
    HRESULT RemoveProperty(const char* name) override;

    TevBaseUnknown_var GetOwnerDocument() override;
    const char* GetNotificationName() override;
    TevUnicodeString GetAlias() override { return alias_; }
    HRESULT SetAggregatingObject(const TevBaseUnknown_var& holder) override;

protected:
    /// The feature has just left its document, deleted or closed with it: let go of every other object.
    virtual void OnRemoved() {}

private:
    friend class Container;

    using Value = std::variant<int, TevUnicodeString, TevBaseUnknown_var, Feature*>;

    struct Attribute {
        TevISpecAttrKey_var key;
        Holds holds;
        Count count;
        TevList<Value> values;

        bool Takes(const Value& value) const;
    };

    Attribute* Find(Key key);
    const TevList<Value>& ValuesOf(Key key);
    HRESULT Write(Key key, Value value, int index);
    void Insert(Attribute& attribute, int position, Value value);
    void Erase(Attribute& attribute, int position);
    void Clear(Attribute& attribute);

    template <class T>
    T Read(Key key, int index) {
        const TevList<Value>& values = ValuesOf(key);
        index = std::max(index, 1);
        const T* value = index <= values.Size() ? std::get_if<T>(&values[index]) : nullptr;
        return value ? *value : T();
    }

    std::vector<Feature*> PointingFeatures() const;
    void Forget(Feature* held);
    void DropLeavers();
    void Remove();
    void Abandon();

    Container* container_ = nullptr;
    int serial_ = 0;  ///< Orders the features of a container by age.
    Feature* father_ = nullptr;
    std::list<Feature*> children_;
    std::list<Feature*>::iterator placeInFather_;  ///< Lets a child leave without a search of its siblings.
    std::vector<Feature*> holders_;                ///< Once for each attribute value that holds this feature.
    std::vector<Attribute> attributes_;
    /// Features deleted since the attributes were last used, whose values are still in them. Compared by address
    /// alone: no attribute can take a new feature at the same address before they are dropped.
    std::unordered_set<const Feature*> leavers_;
    std::map<std::string, CORBAAny, std::less<>> properties_;
    TevUnicodeString alias_;
    int modificationCount_ = 0;
    bool upToDate_ = true;
};

}  // namespace host
