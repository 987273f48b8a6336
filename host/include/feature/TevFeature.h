// The feature modeler: the persistent objects of a document, their attributes and their containers.
#pragma once

#include "object/TevInterface.h"
#include "system/TevString.h"

TEV_DECLARE_INTERFACE(TevIAlias);
TEV_DECLARE_INTERFACE(TevIBuild);
TEV_DECLARE_INTERFACE(TevICatalogManager);
TEV_DECLARE_INTERFACE(TevIContainer);
TEV_DECLARE_INTERFACE(TevIDftAggregatedObject);
TEV_DECLARE_INTERFACE(TevILinkableObject);
TEV_DECLARE_INTERFACE(TevISpecAttrAccess);
TEV_DECLARE_INTERFACE(TevISpecAttrKey);
TEV_DECLARE_INTERFACE(TevISpecObject);

/// The name under which the user sees an object.
class TevIAlias : public TevInterface<TevIAlias> {
public:
    virtual TevUnicodeString GetAlias() = 0;
};

/// The alias of an object, else its class name; for traces.
TEV_HOST_API TevUnicodeString __TevDbiAliasName(const TevBaseUnknown_var& object);

/// An object that an external link can point at.
class TevILinkableObject : public TevInterface<TevILinkableObject> {
public:
    /// The document that holds the object; null once it is deleted.
    virtual TevBaseUnknown_var GetOwnerDocument() = 0;
};

/// The step that recomputes a feature when the host updates it.
class TevIBuild : public TevInterface<TevIBuild> {
public:
    virtual HRESULT Build() = 0;
};

/// The part of a document that holds features.
class TevIContainer : public TevInterface<TevIContainer> {
public:
    /// Appends the features that answer the interface of this name, oldest first; answers how many.
    virtual int ListMembers(const char* interfaceName, TevListValTevBaseUnknown_var& members) = 0;
};

class TevICatalogManager : public TevInterface<TevICatalogManager> {
public:
    /// Lets the container instantiate the feature types of a catalog.
    virtual HRESULT OpenCatalog(const TevUnicodeString& catalog, const char* containerInterface) = 0;
};

/// Names an attribute.
class TevISpecAttrKey : public TevInterface<TevISpecAttrKey> {
public:
    virtual const TevUnicodeString& GetName() const = 0;
};

/// One feature that holds another in an attribute.
class TevSpecPointing {
public:
    explicit TevSpecPointing(TevISpecAttrAccess_var access) : access_(std::move(access)) {}
    const TevISpecAttrAccess_var& GetAccess() const { return access_; }

private:
    TevISpecAttrAccess_var access_;
};
using TevListPtrTevSpecPointing = TevList<TevSpecPointing>;

/// A feature.
class TevISpecObject : public TevInterface<TevISpecObject> {
public:
    /// The name of its late type.
    virtual TevUnicodeString GetType() = 0;

    /// The feature that aggregates this one and takes it along when deleted; null without one.
    virtual TevISpecObject_var GetFather() = 0;
    virtual void SetFather(const TevISpecObject_var& father) = 0;

    /// The features whose father this one is.
    virtual TevListValTevISpecObject_var ListComponents() = 0;

    /// Appends the features that hold this one in an attribute without being its father.
    virtual HRESULT ListPointing(TevListPtrTevSpecPointing& pointing) = 0;

    /// Null once the feature is deleted.
    virtual TevIContainer_var GetFeatContainer() = 0;

    /// Add an attribute and answer its key, or the key of the one of that name that exists; null on failure.
    /// Kinds: 8 boolean, 18 string, 24 external link, 25 list, 26 component, 28 integer.
    virtual TevISpecAttrKey_var AddAttribute(const char* name, int kind, int facet) = 0;
    virtual TevISpecAttrKey_var AddListAttribute(const char* name, int kind, int elementKind, int facet) = 0;

    /// A feature that was marked with SetUpToDate(false) stays so until an Update succeeds.
    virtual bool IsUpToDate(const TevBaseUnknown_var& context) = 0;
    virtual void SetUpToDate(bool upToDate) = 0;

    /// Runs the TevIBuild of a marked feature and answers its result. May raise a TevError.
    virtual HRESULT Update(const TevBaseUnknown_var& context) = 0;

    /// Grows with every change of the feature.
    virtual int GetModificationCount() = 0;
};

/// A feature that a drafting object can take as its own.
class TevIDftAggregatedObject : public TevInterface<TevIDftAggregatedObject> {
public:
    virtual HRESULT SetAggregatingObject(const TevBaseUnknown_var& holder) = 0;
};

/// The attributes of a feature. Lists count from 1. Index 0 is the value of a single attribute, and appends
/// when written to a list. What is absent reads as 0, empty or null; a write that does not fit answers E_FAIL.
class TevISpecAttrAccess : public TevInterface<TevISpecAttrAccess> {
public:
    using Key = const TevISpecAttrKey_var&;

    /// Null when the feature has no such attribute.
    virtual TevISpecAttrKey_var GetAttrKey(const char* name) = 0;
    virtual bool IsValidKey(Key key) = 0;

    virtual int GetListSize(Key key) = 0;
    virtual HRESULT RemoveAt(Key key, int position) = 0;
    /// Removes the value, or all values of a list.
    virtual HRESULT Unset(Key key) = 0;

    /// Integers, and booleans as 0 or 1.
    virtual int GetInteger(Key key, int index) = 0;
    virtual HRESULT SetInteger(Key key, int value, int index) = 0;

    virtual TevUnicodeString GetString(Key key, int index) = 0;
    virtual HRESULT SetString(Key key, const TevUnicodeString& value, int index) = 0;
    virtual TevListValTevUnicodeString GetStringList(Key key) = 0;
    virtual HRESULT SetStringList(Key key, const TevListValTevUnicodeString& values) = 0;

    /// Features. A component attribute becomes the father of what it receives, until that is taken out.
    /// A null feature unsets a single attribute and is refused by a list.
    virtual TevISpecObject_var GetSpecObject(Key key, int index) = 0;
    virtual HRESULT SetSpecObject(Key key, const TevISpecObject_var& feature, int index, bool option) = 0;
    virtual HRESULT InsertSpecObjectAt(Key key, const TevISpecObject_var& feature, int position) = 0;
    virtual HRESULT MoveSpecObject(Key key, const TevISpecObject_var& feature, int position) = 0;
    virtual HRESULT RemoveSpecObject(Key key, const TevISpecObject_var& feature) = 0;
    /// The position of a feature; 0 when it is not listed.
    virtual int LocateSpecObject(Key key, const TevISpecObject_var& feature) = 0;
    virtual TevListValTevBaseUnknown_var ListSpecObjects(Key key, int option) = 0;
    virtual TevListValTevBaseUnknown_var ListSpecObjectsOfType(Key key, const IID& iid) = 0;

    /// Links to objects of other documents. A link that is unset, null or whose object is gone keeps its
    /// place and reads as null with S_OK.
    virtual HRESULT GetExternalObject(Key key, int resolution, TevBaseUnknown_var& object, int index) = 0;
    virtual HRESULT SetExternalObject(Key key, const TevILinkableObject_var& object, int index, bool option) = 0;

    /// The features that point at this one and answer `iid`.
    virtual TevListValTevBaseUnknown_var ListPointingObjects(const IID& iid, int option1, int option2) = 0;
};

/// Makes features of one type of a catalog.
class TEV_HOST_API TevOsmSUHandler {
public:
    TevOsmSUHandler(TevUnicodeString lateType, const TevUnicodeString& clientId, TevUnicodeString catalog);

    /// A new feature, which the container owns. E_FAIL when the catalog is not open there or lacks the type.
    HRESULT Instanciate(TevISpecObject_var& feature, const TevIContainer_var& container,
                        const TevUnicodeString& name) const;

private:
    TevUnicodeString lateType_;
    TevUnicodeString catalog_;
};

class TEV_HOST_API TevDibProtectedServices {
public:
    /// Deletes a feature with all that it aggregates, and takes them out of every attribute that holds them.
    static void DeleteSpecAndConnection(const TevBaseUnknown_var& feature);
};
