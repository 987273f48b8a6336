// The knowledge view of product data: objects with named attributes, and the types that describe them.
#pragma once

#include <optional>

#include "knowledge/TevParameters.h"

TEV_DECLARE_INTERFACE(TevIAttrValue);
TEV_DECLARE_INTERFACE(TevIAttributesDescription);
TEV_DECLARE_INTERFACE(TevIInstance);
TEV_DECLARE_INTERFACE(TevIKveObject);
TEV_DECLARE_INTERFACE(TevIList);
TEV_DECLARE_INTERFACE(TevIType);
TEV_DECLARE_INTERFACE(TevITypeDictionary);

/// The value of an attribute. It is also a read-only TevIKveParm, and a TevIList when it is a list.
class TevIAttrValue : public TevInterface<TevIAttrValue> {
public:
    /// Both give the value as a text: a date as its seconds, a boolean as "true" or "false", a list as nothing.
    virtual TevUnicodeString GetText() = 0;
    virtual TevUnicodeString AsString() = 0;

    /// E_FAIL, and the output untouched, for a value of another type.
    virtual HRESULT GetReal(double& value) = 0;
    virtual HRESULT GetBool(bool& value) = 0;
};

class TevIList : public TevInterface<TevIList> {
public:
    virtual int GetCount() = 0;
    /// Counts from 1; null outside the list.
    virtual TevIKveParm_var GetItem(int position) = 0;
};

/// An object with attributes.
class TevIInstance : public TevInterface<TevIInstance> {
public:
    /// Null when the object has no such attribute.
    virtual TevIAttrValue_var FindAttrValue(const TevUnicodeString& name) = 0;
};

/// An object that the knowledge services accept.
class TevIKveObject : public TevInterface<TevIKveObject> {};

class TEV_HOST_API TevKveObjectAttrReadServices {
public:
    /// A list reads as its items, each followed by ";". E_FAIL, and the text untouched, for an unknown attribute.
    static HRESULT GetValueAsString(const TevIKveObject_var& object, const TevUnicodeString& name,
                                    TevUnicodeString& text);
};

/// A primary type, which objects are of, or a secondary one, which extends objects of the types in its scope.
/// There is one object for each. Like every listing of types here, ListSubTypes replaces what the list held.
class TevIType : public TevInterface<TevIType> {
public:
    virtual TevUnicodeString GetTypeName() = 0;
    /// The name in the user's language.
    virtual TevUnicodeString GetLabel() = 0;

    /// Whether this is `other` or derives from it.
    virtual bool IsKindOfType(const TevIType_var& other) = 0;
    /// The types that derive directly from this one.
    virtual HRESULT ListSubTypes(TevListValTevIType_var& types) = 0;
};

/// The description of one attribute of a type.
class TEV_HOST_API TevAttributeInfos {
public:
    explicit TevAttributeInfos(TevUnicodeString name) : name_(std::move(name)) {}
    const TevUnicodeString& Name() const { return name_; }
    bool operator==(const TevAttributeInfos&) const = default;

    /// The attribute's name in the user's language. These three leave their output alone on failure.
    static HRESULT GetNLSName(const TevIType_var& type, const TevAttributeInfos& attribute, TevUnicodeString& name);

    /// Whether the attribute's values are keys of an enumeration, which the user sees translated.
    static HRESULT RequireTranslationForValues(const TevIType_var& type, const TevAttributeInfos& attribute,
                                               bool& required);

    /// Appends one text for each value: its translation, or itself when it is no key.
    static HRESULT TranslateValues(const TevIType_var& type, const TevAttributeInfos& attribute,
                                   const TevListValTevUnicodeString& values,
                                   TevListValTevUnicodeString& translated);

private:
    TevUnicodeString name_;
};
using TevListValTevAttributeInfos = TevList<TevAttributeInfos>;

/// Answered by every type.
class TevIAttributesDescription : public TevInterface<TevIAttributesDescription> {
public:
    /// An attribute of the type or of one that it derives from.
    virtual std::optional<TevAttributeInfos> FindAttributeInfo(const TevUnicodeString& name) = 0;
};

/// The finders answer null for a type that does not exist.
class TevITypeDictionary : public TevInterface<TevITypeDictionary> {
public:
    virtual TevIType_var FindTypeByName(const TevUnicodeString& name) = 0;
    virtual TevIType_var FindPackagedType(const TevUnicodeString& name, const TevUnicodeString& package) = 0;

    virtual HRESULT ListPackages(TevListValTevUnicodeString& packages) = 0;
    virtual HRESULT ListTypesOfPackage(const TevUnicodeString& package, TevListValTevIType_var& types) = 0;

    /// Unlike the other listings this one appends: the types of these packages that derive from `base`.
    virtual HRESULT ListTypesOfPackagesFrom(const TevListValTevUnicodeString& packages, const TevIType_var& base,
                                            TevListValTevIType_var& types, int option) = 0;
};

class TEV_HOST_API TevGlobalFunctions {
public:
    /// Null on failure.
    static TevITypeDictionary_var GetTypeDictionary();
};

class TEV_HOST_API TevKveSharedServices {
public:
    /// Null when the object has no type.
    static TevIType_var Type(const TevIKveObject_var& object);

    /// The attribute and the type that describes it: the object's own or a secondary one. Else both are empty.
    static HRESULT FindAttributeAndTypeFromNameAndObject(const TevUnicodeString& name,
                                                         const TevIKveObject_var& object,
                                                         std::optional<TevAttributeInfos>& attribute,
                                                         TevIType_var& type);
};

class TEV_HOST_API TevKvePLMNavServices {
public:
    /// The secondary types whose scope names `type`; none for a secondary type.
    static HRESULT ListPossibleSecondaryTypesForType(const TevIType_var& type, TevListValTevIType_var& types);
    /// The primary types that a secondary type can extend.
    static HRESULT ScopesOfAnExtension(const TevIType_var& extension, TevListValTevIType_var& scopes);
};

class TEV_HOST_API TevKveTypeProtectedServices {
public:
    static HRESULT GetSearchableStatus(const TevIType_var& type, bool& searchable);
};

class TevKvePLMTypeAttrServices {
public:
    /// Which attributes a listing keeps.
    enum PLMMaskCriteria { Readable = 1 };
};

class TEV_HOST_API TevKvePLMNavPublicServices {
public:
    static HRESULT IsAPrimaryType(const TevIType_var& type, bool& primary);

    /// Appends the attributes of a secondary type; E_FAIL for a primary one.
    static HRESULT ListFilteredAttributesFromMaskAndType(const TevIType_var& type,
                                                         TevKvePLMTypeAttrServices::PLMMaskCriteria mask,
                                                         TevListValTevAttributeInfos& attributes);
};

class TEV_HOST_API TevKvePLMNavCustoAccessPublicServices {
public:
    /// Appends the attributes of a primary type, the inherited ones first; E_FAIL for a secondary one.
    static HRESULT ListFilteredAttributesFromMaskAndCustoType(const TevIType_var& type,
                                                              TevKvePLMTypeAttrServices::PLMMaskCriteria mask,
                                                              TevListValTevAttributeInfos& attributes);
};
