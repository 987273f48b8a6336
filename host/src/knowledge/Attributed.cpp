// Knowledge attributes at both data levels.
#include "knowledge/Attributed.h"

namespace host {
namespace {

// Keeps each attribute once, under its standard name, and lets it be found by whichever name the
// active data level uses. Set turns either spelling into a pair of names with the help of
// kLevelNames, and Find compares against one half of that pair, chosen by g_alternateDataLevel.
// The values come from the factories of AttributeValue, and a change replaces the whole entry.
// FindAttrValue and GetValueAsString both go through Find and add the Refused() test that Find
// itself does not make.
struct LevelNames {
    const char* standard;
    const char* alternate;
};

constexpr LevelNames kLevelNames[] = {
    {"V_description", "description"}, {"V_isWosVisible", "isWosVisible"},
    {"V_PartName", "name"},           {"V_Quantity", "Quantity"},
    {"V_Weight", "Weight"},
};

// Overrides Spelled but not AsString, GetText or GetValueText, so those three give the text passed
// to the base, not the elements.
class ListValue final : public Implements<AttributeValue, TevIList> {
public:
    explicit ListValue(const std::vector<std::string>& texts) : Implements(ValueType::List, "") {
        for (const std::string& text : texts) items_.Append(OfText(text));
    }

    // Each element is followed by its separator, the last one too: "a" and "b" give "a;b;".
    TevUnicodeString Spelled() override {
        TevUnicodeString all;
        for (const auto& item : items_) all += item->Spelled() + ";";
        return all;
    }

    int GetCount() override { return items_.Size(); }
    // Positions count from 1, so with three items both 0 and 4 give null.
    TevIKveParm_var GetItem(int position) override {
        return position < 1 || position > GetCount() ? nullptr : Face<TevIKveParm>(items_[position].get());
    }

private:
    TevList<Ref<AttributeValue>> items_;
};

}  // namespace

Ref<AttributeValue> AttributeValue::OfText(TevUnicodeString text) {
    return Make<AttributeValue>(ValueType::String, std::move(text));
}

Ref<AttributeValue> AttributeValue::OfReal(double real) {
    TevUnicodeString text;
    // Fifteen digits hide binary rounding: 0.1 + 0.2 is spelled "0.3", while GetReal still returns
    // the exact double kept beside the text.
    text.BuildFromNum(real, "%.15g");
    return Make<AttributeValue>(ValueType::Real, text, real);
}

Ref<AttributeValue> AttributeValue::OfBoolean(bool boolean) {
    // GetBool reads the 1 or 0, not the text.
    return Make<AttributeValue>(ValueType::Boolean, boolean ? "true" : "false", boolean ? 1 : 0);
}

Ref<AttributeValue> AttributeValue::OfDate(std::int64_t seconds) {
    return Make<AttributeValue>(ValueType::Date, std::to_string(seconds));
}

Ref<AttributeValue> AttributeValue::OfList(const std::vector<std::string>& texts) {
    return Make<ListValue>(texts).get();
}

HRESULT AttributeValue::GetReal(double& value) {
    if (Refused() || type_ != ValueType::Real) return E_FAIL;
    value = number_;
    return S_OK;
}

HRESULT AttributeValue::GetBool(bool& value) {
    if (Refused() || type_ != ValueType::Boolean) return E_FAIL;
    value = number_ != 0;
    return S_OK;
}

void Attributed::Set(std::string_view name, const Ref<AttributeValue>& value) {
    // A name outside kLevelNames keeps a null alternate name and is then found under the same name
    // at both levels.
    Attribute added{std::string(name), nullptr, value};
    for (const LevelNames& names : kLevelNames) {
        if (name == names.standard || name == names.alternate) added = {names.standard, names.alternate, value};
    }
    // Erasing first keeps one entry for each standard name: setting "name" replaces what was set
    // as "V_PartName". With a null value the work ends here.
    std::erase_if(attributes_, [&added](const Attribute& attribute) { return attribute.name == added.name; });
    if (value) attributes_.push_back(std::move(added));
}

AttributeValue* Attributed::Find(std::string_view name) const {
    for (const Attribute& attribute : attributes_) {
        // At the alternate level "Weight" is found and "V_Weight" is not.
        const bool renamed = g_alternateDataLevel && attribute.alternateName;
        if (renamed ? name == attribute.alternateName : name == attribute.name) return attribute.value.get();
    }
    return nullptr;
}

TevIAttrValue_var Attributed::FindAttrValue(const TevUnicodeString& name) {
    return Refused() ? nullptr : Face<TevIAttrValue>(Find(name.Bytes()));
}

}  // namespace host

HRESULT TevKveObjectAttrReadServices::GetValueAsString(const TevIKveObject_var& object,
                                                       const TevUnicodeString& name, TevUnicodeString& text) {
    const auto* owner = host::As<host::Attributed>(object);
    host::AttributeValue* value = owner ? owner->Find(name.Bytes()) : nullptr;
    if (host::Refused() || !value) return E_FAIL;
    // Spelled, unlike AsString, gives a list with its elements joined.
    text = value->Spelled();
    return S_OK;
}
