// Knowledge parameters: named, typed values that texts and table cells can be linked to.
#pragma once

#include "feature/TevFeature.h"

TEV_DECLARE_INTERFACE(TevIKveMagnitude);
TEV_DECLARE_INTERFACE(TevIKveParm);
TEV_DECLARE_INTERFACE(TevIKveParmFactory);
TEV_DECLARE_INTERFACE(TevIKveType);
TEV_DECLARE_INTERFACE(TevIKveUnit);
TEV_DECLARE_INTERFACE(TevIParmDictionary);
TEV_DECLARE_INTERFACE(TevIParmPublisher);

/// The type of a value. There is one object for each, so handles on types compare.
class TevIKveType : public TevInterface<TevIKveType> {
public:
    virtual TevUnicodeString GetTypeName() = 0;
};

class TevIKveUnit : public TevInterface<TevIKveUnit> {};

/// A type whose values are measured in a unit.
class TevIKveMagnitude : public TevInterface<TevIKveMagnitude> {
public:
    virtual TevIKveUnit_var GetUnit() = 0;
};

/// An object that gives the parameters below it names of its own.
class TevIParmPublisher : public TevInterface<TevIParmPublisher> {};

class TevIKveParm : public TevInterface<TevIKveParm> {
public:
    virtual TevIKveType_var Type() = 0;

    virtual TevUnicodeString GetParmName() = 0;
    virtual void SetParmName(const TevUnicodeString& name) = 0;

    /// The name as a formula of `publisher`, which may be null, spells it: in back quotes unless it is one word.
    virtual TevUnicodeString GetNameRelativeTo(const TevIParmPublisher_var& publisher) = 0;

    /// The value as the user sees it; a mass reads like "2.5 kg".
    virtual TevUnicodeString GetValueText() = 0;

    /// E_FAIL when the type cannot take the value: a mass a text that is no number, a string a real.
    virtual HRESULT SetValueText(const TevUnicodeString& text) = 0;
    virtual HRESULT SetValueReal(double value) = 0;
};

/// Answered by a container, which owns the parameters that it makes as features. Null on failure.
class TevIKveParmFactory : public TevInterface<TevIKveParmFactory> {
public:
    virtual TevIKveParm_var CreateStringParm(const TevUnicodeString& name, const TevUnicodeString& value) = 0;

    /// An empty "String" or a "MASS" of 0.
    virtual TevIKveParm_var CreateTypedParm(const TevIKveType_var& type, const TevUnicodeString& name) = 0;
};

class TevIParmDictionary : public TevInterface<TevIParmDictionary> {
public:
    /// The type of instants, whose text is a number of seconds since 1970.
    virtual TevIKveType_var GetDateType() = 0;
};

/// The types of values: "String", "Real", "Boolean", "Date", "List" and the magnitude "MASS". Null on failure.
class TEV_HOST_API TevParmDictionary {
public:
    static TevIKveType_var FindType(const TevUnicodeString& name);
    static TevIKveMagnitude_var FindMagnitude(const TevUnicodeString& name);
    static TevIKveType_var ListType();
};

/// Null on failure.
class TEV_HOST_API TevKveGlobalFunctions {
public:
    /// Makes parameters that belong to no document and live as long as a handle holds them.
    static TevIKveParmFactory_var GetVolatileFactory();
    static TevIParmDictionary_var GetParmDictionary();
};

class TEV_HOST_API TevKveValueServices {
public:
    /// Takes every back quote out of the name.
    static void SuppressBackQuote(TevUnicodeString& name);
};

/// The feature that owns a parameter; null without one.
TEV_HOST_API TevISpecObject_var TevKve_GetFather(const TevBaseUnknown_var& parameter);
