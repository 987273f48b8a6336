// Objects with knowledge attributes, and the values of those.
#pragma once

#include "knowledge/Parameter.h"
#include "knowledge/TevTypes.h"

namespace host {

/// Set by scene::AlternateDataLevel.
inline bool g_alternateDataLevel = false;

/// Never changes: an edit puts a new value in its place.
class AttributeValue : public Implements<Object, TevIAttrValue, TevIKveParm> {
public:
    AttributeValue(ValueType type, TevUnicodeString text, double number = 0)
        : type_(type), text_(std::move(text)), number_(number) {}

    static Ref<AttributeValue> OfText(TevUnicodeString text);
    static Ref<AttributeValue> OfReal(double real);
    static Ref<AttributeValue> OfBoolean(bool boolean);
    static Ref<AttributeValue> OfDate(std::int64_t seconds);
    static Ref<AttributeValue> OfList(const std::vector<std::string>& texts);

    /// The whole value as one text.
    virtual TevUnicodeString Spelled() { return text_; }

    // TevIAttrValue
    TevUnicodeString GetText() override { return text_; }
    TevUnicodeString AsString() override { return text_; }
    HRESULT GetReal(double& value) override;
    HRESULT GetBool(bool& value) override;

    // TevIKveParm: nameless and read-only.
    TevIKveType_var Type() override { return TypeObject(type_); }
    TevUnicodeString GetParmName() override { return {}; }
    void SetParmName(const TevUnicodeString&) override {}
    TevUnicodeString GetNameRelativeTo(const TevIParmPublisher_var&) override { return {}; }
    TevUnicodeString GetValueText() override { return text_; }
    HRESULT SetValueText(const TevUnicodeString&) override { return E_FAIL; }
    HRESULT SetValueReal(double) override { return E_FAIL; }

private:
    ValueType type_;
    TevUnicodeString text_;
    double number_;
};

class Attributed : public Implements<Object, TevIInstance, TevIKveObject> {
public:
    using Implements::Implements;

    /// By its name at either data level. A null value takes the attribute away.
    void Set(std::string_view name, const Ref<AttributeValue>& value);

    /// By its name at the active data level; null without one.
    AttributeValue* Find(std::string_view name) const;

    /// The name of its type in the type dictionary; empty without one.
    virtual const char* KnowledgeType() const { return ""; }

    TevIAttrValue_var FindAttrValue(const TevUnicodeString& name) override;

private:
    struct Attribute {
        std::string name;
        const char* alternateName;  ///< Null when both levels use one name.
        Ref<AttributeValue> value;
    };

    std::vector<Attribute> attributes_;
};

}  // namespace host
