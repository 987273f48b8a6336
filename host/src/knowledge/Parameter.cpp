// Parameters, their types and their factories.
#include "knowledge/Parameter.h"

#include <array>
#include <cctype>
#include <cstdlib>

namespace host {
namespace {

/// In the order of ValueType.
constexpr std::array kTypeNames = {"String", "Real", "Boolean", "Date", "List", "MASS"};

// Keeps the pointer and not a copy, so the name must outlive the object, as the literals in
// kTypeNames do.
class NamedType : public Implements<Object, TevIKveType> {
public:
    explicit NamedType(const char* name) : name_(name) {}
    TevUnicodeString GetTypeName() override { return name_; }

private:
    const char* name_;
};

/// The stand-in has one unit for each magnitude, so the magnitude is its own unit.
class Magnitude final : public Implements<NamedType, TevIKveMagnitude, TevIKveUnit> {
public:
    using Implements::Implements;
    TevIKveUnit_var GetUnit() override { return Refused() ? nullptr : Face<TevIKveUnit>(this); }
};

class ParmDictionary final : public Implements<Object, TevIParmDictionary> {
public:
    TevIKveType_var GetDateType() override { return TypeObject(ValueType::Date); }
};

/// Has no container, and yet is not deleted.
class VolatileParameter final : public Parameter {
public:
    using Parameter::Parameter;
    bool IsNull() const override { return false; }
};

// Replaces only NewParameter, so the inherited Create methods work as in any container, but what
// they make is not added to one.
class VolatileFactory final : public KnowledgeContainer {
    Ref<Parameter> NewParameter(ValueType type, const TevUnicodeString& name,
                                const TevUnicodeString& text) override {
        return Make<VolatileParameter>(type, name, text).get();
    }
};

// Makes each type object on first request and hands out the same one from then on. CreateTypedParm
// relies on this when it compares a type with TypeObject.
NamedType* TypeAt(std::size_t index) {
    static std::array<NamedType*, kTypeNames.size()> types;
    if (!types[index]) {
        // The cast holds only while kTypeNames follows the order of ValueType: index 5 is both
        // "MASS" and Mass.
        const bool measured = static_cast<ValueType>(index) == ValueType::Mass;
        types[index] =
            measured ? MakePermanent<Magnitude>(kTypeNames[index]) : MakePermanent<NamedType>(kTypeNames[index]);
    }
    return types[index];
}

NamedType* TypeNamed(const TevUnicodeString& name) {
    const auto found = std::ranges::find_if(kTypeNames, [&name](const char* known) { return name == known; });
    return found == kTypeNames.end() ? nullptr : TypeAt(static_cast<std::size_t>(found - kTypeNames.begin()));
}

TevUnicodeString MassText(double kilograms) {
    TevUnicodeString text;
    // The text is the only place a mass is kept, so it carries the six significant digits of %g:
    // 2.5 becomes "2.5 kg" and 1234567 becomes "1.23457e+06 kg".
    text.BuildFromNum(kilograms, "%g kg");
    return text;
}

TevMetaClass* ParameterLateType() {
    static TevMetaClass* const type = LateType("KveParameter");
    return type;
}

}  // namespace

TevIKveType_var TypeObject(ValueType type) { return Face<TevIKveType>(TypeAt(static_cast<std::size_t>(type))); }

// A Mass ignores the text it is given and starts at "0 kg".
Parameter::Parameter(ValueType type, TevUnicodeString name, TevUnicodeString text)
    : Implements(ParameterLateType()),
      type_(type),
      name_(std::move(name)),
      text_(type == ValueType::Mass ? MassText(0) : std::move(text)) {}

TevUnicodeString Parameter::GetNameRelativeTo(const TevIParmPublisher_var&) {
    // std::isalnum is undefined for negative values other than EOF, hence the unsigned char.
    const auto inWord = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    // "Length_1" stays as it is, while "Part Length" is put between back quotes. SuppressBackQuote
    // takes them off again.
    return std::ranges::all_of(name_.Bytes(), inWord) ? name_ : "`" + name_ + "`";
}

HRESULT Parameter::SetValueText(const TevUnicodeString& text) {
    if (Refused()) return E_FAIL;
    if (type_ != ValueType::Mass) {
        Assign(text);
        return S_OK;
    }
    char* end = nullptr;
    // Reads the leading number and ignores the rest, so a text made by MassText, such as "2.5 kg",
    // can be read back.
    const double kilograms = std::strtod(text.ConvertToChar(), &end);
    // When no number was read, end stays at the start of the text. The test needs ConvertToChar to
    // return the same pointer on both calls.
    if (end == text.ConvertToChar()) return E_FAIL;
    Assign(MassText(kilograms));
    return S_OK;
}

HRESULT Parameter::SetValueReal(double value) {
    if (Refused() || type_ != ValueType::Mass) return E_FAIL;
    Assign(MassText(value));
    return S_OK;
}

void Parameter::Assign(const TevUnicodeString& text) {
    // An equal text counts no modification: setting "2.50" on a mass of "2.5 kg" formats to the
    // same text and stops here.
    if (text == text_) return;
    text_ = text;
    Touch();
}

TevIKveParm_var KnowledgeContainer::CreateStringParm(const TevUnicodeString& name, const TevUnicodeString& value) {
    return Refused() ? nullptr : Face<TevIKveParm>(NewParameter(ValueType::String, name, value).get());
}

TevIKveParm_var KnowledgeContainer::CreateTypedParm(const TevIKveType_var& type, const TevUnicodeString& name) {
    if (Refused()) return nullptr;
    // Only these two types can be created; a request for another one, such as Date, gives null.
    for (const ValueType known : {ValueType::String, ValueType::Mass}) {
        if (type == TypeObject(known)) return Face<TevIKveParm>(NewParameter(known, name, {}).get());
    }
    return nullptr;
}

Ref<Parameter> KnowledgeContainer::NewParameter(ValueType type, const TevUnicodeString& name,
                                                const TevUnicodeString& text) {
    return IsNull() ? nullptr : &Add<Parameter>(type, name, text);
}

}  // namespace host

using namespace host;

TevIKveType_var TevParmDictionary::FindType(const TevUnicodeString& name) {
    return Refused() ? nullptr : Face<TevIKveType>(TypeNamed(name));
}

TevIKveMagnitude_var TevParmDictionary::FindMagnitude(const TevUnicodeString& name) {
    // Only the "MASS" entry is made as a Magnitude; the other names belong to plain NamedType
    // objects.
    return Refused() ? nullptr : Face<TevIKveMagnitude>(TypeNamed(name));
}

TevIKveType_var TevParmDictionary::ListType() { return TypeObject(ValueType::List); }

TevIKveParmFactory_var TevKveGlobalFunctions::GetVolatileFactory() {
    static auto* const factory = MakePermanent<VolatileFactory>();
    return Refused() ? nullptr : Face<TevIKveParmFactory>(factory);
}

TevIParmDictionary_var TevKveGlobalFunctions::GetParmDictionary() {
    static auto* const dictionary = MakePermanent<ParmDictionary>();
    return Refused() ? nullptr : Face<TevIParmDictionary>(dictionary);
}

void TevKveValueServices::SuppressBackQuote(TevUnicodeString& name) {
    if (name.SearchSubString("`") < 0) return;
    std::string bare = name.Bytes();
    // Removes every back quote, also those inside the name, not just an enclosing pair.
    std::erase(bare, '`');
    name = std::move(bare);
}

TevISpecObject_var TevKve_GetFather(const TevBaseUnknown_var& parameter) {
    // An AttributeValue is also a TevIKveParm but not a Feature, so it has no father here.
    auto* feature = As<Feature>(parameter);
    return feature ? feature->GetFather() : nullptr;
}
