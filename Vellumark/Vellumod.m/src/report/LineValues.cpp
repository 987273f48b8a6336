// The value that a line shows for each kind of property.
#include "report/LineValues.h"

#include "TevDftReportServices.h"
#include "TevIDftBOM.h"
#include "base/Attribute.h"
#include "base/Configuration.h"
#include "base/Features.h"
#include "base/Products.h"
#include "base/Tracking.h"
#include "knowledge/TevParameters.h"
#include "product/TevEngineering.h"
#include "product/TevMaterials.h"
#include "system/TevServices.h"

namespace {

/// Stands for a missing value in a list of several, whatever the report's own symbol is.
constexpr const char* kNoListValue = "-";
constexpr const char* kExternalId = "PLM_ExternalID";
constexpr int kComputedWeightKind = 1;

/// The distinct values, where an empty one among several reads as `forEmpty`.
TevUnicodeString JoinDistinct(TevListValTevUnicodeString values, const char* forEmpty) {
    values.RemoveDuplicates();
    if (values.Size() <= 1) return values.IsEmpty() ? kNoListValue : values[1];
    TevUnicodeString text;
    const char* separator = "";
    for (const auto& value : values) text += std::exchange(separator, "; ") + (value.IsEmpty() ? forEmpty : value);
    return text;
}

bool IsDate(const TevIKveParm_var& value) {
    const TevIParmDictionary_var dictionary = TevKveGlobalFunctions::GetParmDictionary();
    return value && dictionary && value->Type() == dictionary->GetDateType();
}

/// The text of a single value; empty when there is none.
TevUnicodeString TextOf(const TevIAttrValue_var& value) {
    if (!value) return {};
    TevUnicodeString text = value->GetText();
    std::int64_t seconds = 0;
    if (!IsDate(value) || !text.ConvertToNum(seconds)) return text;
    return TevTime(seconds).ConvertToString(" %d %B %Y %H:%M:%S");
}

/// The text of a product's value, which may be a list.
TevUnicodeString TextOrListOf(const TevIAttrValue_var& value) {
    const TevIKveParm_var parameter = value;
    if (!parameter) return {};
    if (parameter->Type() != TevParmDictionary::ListType()) return TextOf(value);

    TevUnicodeString text;
    const TevIList_var list = value;
    for (int position = 1; list && position <= list->GetCount(); ++position) {
        if (const TevIKveParm_var item = list->GetItem(position)) text += item->GetValueText() + ";";
    }
    return text;
}

double MassOf(const TevIEquivalentProxyBSM_var& weights, ValueSource source) {
    if (!weights) return 0;
    auto weight = weights->GetDeclaredWeightObject();
    // A declared weight hides the computed one.
    if (source == ValueSource::ComputedWeight) {
        weight = weight ? std::nullopt : weights->GetComputedWeightObject(kComputedWeightKind);
    }
    const TevIKveMagnitude_var magnitude = TevParmDictionary::FindMagnitude(kMassType);
    return weight && magnitude && magnitude->GetUnit() ? weight->mass : 0;
}

/// What one tracker adds to the quantity; nothing after a failed check.
std::optional<double> AmountIn(const TevIAnnInstTracker_var& tracker, bool fakePart) {
    TEV_REQUIRE_HANDLE(tracker, std::nullopt);
    if (g_switches.trackerPerInstance) {
        if (!fakePart) return 1;
        const TevBaseUnknown_var instance = SingleInstanceOf(tracker);
        TEV_REQUIRE_HANDLE(instance, std::nullopt);
        return QuantityOf(instance);
    }

    const TevListValTevBaseUnknown_var entries = ListedEntriesOf(tracker);
    if (!fakePart) return entries.Size();
    double amount = 0;
    for (const auto& entry : entries) amount += QuantityOf(entry);
    return amount;
}

}  // namespace

ValueSource SourceOf(const TevUnicodeString& id, const TevUnicodeString& title) {
    using namespace PropertyId;
    if (id == kItemNumber) return ValueSource::ItemNumber;
    if (id == kQuantity) return ValueSource::Quantity;
    if (id == kMaterial || id == kMaterialTitle || id == kMaterialName) return ValueSource::Material;
    if (id == kDeclaredWeight) return ValueSource::DeclaredWeight;
    if (id == kComputedWeight) return ValueSource::ComputedWeight;
    if (id == kFindNumber) return ValueSource::FindNumbers;
    if (id == kBallooningInfo || title == "Find Number") return ValueSource::Instances;
    return ValueSource::Product;
}

TevUnicodeString InstanceValueOf(const TevIInstance_var& instance, const TevUnicodeString& id) {
    const TevIAttrValue_var value = AttributeOf(instance, id);
    return value ? value->GetText() : kNoListValue;
}

HRESULT LineValues::ReadSettings() {
    TEV_RETURN_IF_FAILED(GetFatherAs(&line_, report_));
    const TevIDftBOM_var bom = report_;
    TEV_REQUIRE_HANDLE(bom, E_UNEXPECTED);
    report_->GetNoValueSymbol(noValueSymbol_);
    report_->GetNoMaterialLabel(noMaterialLabel_);
    singlePart_ = bom->IsSinglePartBOM();
    return S_OK;
}

HRESULT LineValues::UpdateProperties() {
    TEV_RETURN_IF_FAILED(ReadSettings());
    TevListValTevUnicodeString ids, titles;
    TEV_REQUIRE_OK(report_->GetReportedProperties(ids, titles), E_UNEXPECTED);
    TEV_REQUIRE(!ids.IsEmpty(), E_UNEXPECTED);

    for (int column = 1; column <= ids.Size(); ++column) {
        TEV_REQUIRE(!ids[column].IsEmpty(), E_UNEXPECTED);
        if (FAILED(Compute(SourceOf(ids[column], titles[column]), ids[column]))) SpoilStamp(report_);
    }
    return S_OK;
}

HRESULT LineValues::ComputeProperty(const TevUnicodeString& id) {
    TEV_RETURN_IF_FAILED(ReadSettings());
    const ValueSource source = SourceOf(id, "");
    Compute(source == ValueSource::Instances ? ValueSource::Product : source, id);
    return S_OK;
}

HRESULT LineValues::Compute(ValueSource source, const TevUnicodeString& id) {
    switch (source) {
        case ValueSource::ItemNumber: return ComputeItemNumberProperty();
        case ValueSource::Quantity: return ComputeQuantity();
        case ValueSource::Material: return ComputeMaterialProperty(id);
        case ValueSource::DeclaredWeight:
        case ValueSource::ComputedWeight: return ComputeWeight(source, id);
        case ValueSource::FindNumbers: return ComputeFindNumbers(id);
        case ValueSource::Instances: return ComputeInstanceValues(id);
        default: return ComputeGenericProperty(id);
    }
}

bool LineValues::IsFakePart() const {
    bool fake = false;
    line_.IsAFakePart(fake);
    return fake;
}

HRESULT LineValues::ComputeItemNumberProperty() {
    TevIKveParm_var itemParm;
    TEV_REQUIRE_OK(line_.GetItemNumberParm(itemParm), E_UNEXPECTED);
    TEV_REQUIRE_HANDLE(itemParm, E_UNEXPECTED);
    return line_.SetStringProperty(PropertyId::kItemNumber, itemParm->GetValueText());
}

HRESULT LineValues::ComputeQuantity() {
    const bool fakePart = IsFakePart();
    const auto trackers = All<TevIAnnInstTracker>(line_.GetAssocInstTrackers());
    double quantity = 0;
    for (const auto& tracker : trackers) {
        const auto amount = AmountIn(tracker, fakePart);
        if (!amount) return E_UNEXPECTED;
        quantity += *amount;
    }
    // A product that is tracked at all is there at least once.
    if (quantity == 0 && (singlePart_ || (!fakePart && !trackers.empty()))) quantity = 1;

    TevUnicodeString text = noValueSymbol_;
    if (quantity > 0) text.BuildFromNum(quantity, "%g");
    return line_.SetStringProperty(PropertyId::kQuantity, text);
}

HRESULT LineValues::ComputeMaterialProperty(const TevUnicodeString& id) {
    TevUnicodeString label;
    const bool found = TevDftReportServices::GetAssocMaterialLabel(product_.get(), label, id) == S_OK;
    return line_.SetStringProperty(id, found && !label.IsEmpty() ? label : noMaterialLabel_);
}

HRESULT LineValues::ComputeWeight(ValueSource source, const TevUnicodeString& id) {
    if (product_) TEV_REQUIRE_HANDLE(TevIPLMNavReference_var(product_), E_UNEXPECTED);
    return line_.SetMassProperty(id, MassOf(product_, source));
}

HRESULT LineValues::ComputeFindNumbers(const TevUnicodeString& id) {
    TevListValTevUnicodeString findNumbers;
    line_.GetFindNumbers(findNumbers);
    return line_.SetStringProperty(id, JoinDistinct(findNumbers, ""));
}

HRESULT LineValues::ComputeInstanceValues(const TevUnicodeString& id) {
    TevListValTevUnicodeString values;
    for (const auto& tracker : All<TevIAnnInstTracker>(line_.GetAssocInstTrackers())) {
        TEV_REQUIRE_HANDLE(tracker, E_UNEXPECTED);
        for (const auto& entry : ListedEntriesOf(tracker)) {
            // Balloons pick their value by position, so a list with a hole would shift them.
            const TevBaseUnknown_var instance = InstanceOfEntry(entry);
            if (!instance) return E_UNEXPECTED;
            values.Append(InstanceValueOf(instance, id));
        }
    }

    const Attribute stored = Attribute::EnsureList(&line_, id.ConvertToChar(), AttributeKind::String);
    TEV_REQUIRE_HANDLE(stored, E_UNEXPECTED);
    stored.SetTexts(values);
    return line_.SetStringProperty(id, JoinDistinct(values, kNoListValue));
}

HRESULT LineValues::ComputeGenericProperty(const TevUnicodeString& id) {
    if (!product_) return line_.SetStringProperty(id, noValueSymbol_);

    // The first text wins: the identifier, then the value of the engineering part, then that of the product.
    TevUnicodeString text = id == kExternalId ? ExternalId() : "";
    TevBaseUnknown_var part;
    PartAuthoringServices::GetCorrespondingPart(product_, part);
    if (text.IsEmpty() && TevIPLMNavReference_var(part)) {
        const TevIInstance_var attributes = part;
        TEV_REQUIRE_HANDLE(attributes, E_UNEXPECTED);
        text = TextOf(attributes->FindAttrValue(id));
    }
    if (text.IsEmpty()) text = TextOrListOf(AttributeOf(product_, id));
    if (text.IsEmpty()) text = noValueSymbol_;

    TranslateValue(id, text);
    return line_.SetStringProperty(id, text);
}

/// A fake part has its name where a product has its identifier.
TevUnicodeString LineValues::ExternalId() const {
    const char* partName = TevDataLevel::AlternateModelActive() ? "name" : "V_PartName";
    const TevIAttrValue_var value = AttributeOf(product_, IsFakePart() ? partName : kExternalId);
    return value ? value->GetText() : "";
}

/// Turns the key of an enumeration into the user's word for it.
void LineValues::TranslateValue(const TevUnicodeString& id, TevUnicodeString& value) const {
    const TevIKveObject_var object = product_;
    TEV_REQUIRE_HANDLE(object);
    if (!TevKveSharedServices::Type(object)) return;

    std::optional<TevAttributeInfos> attribute;
    TevIType_var type;
    TevKveSharedServices::FindAttributeAndTypeFromNameAndObject(id, object, attribute, type);
    if (!attribute || !type) return;

    bool required = true;
    TevAttributeInfos::RequireTranslationForValues(type, *attribute, required);
    TevListValTevUnicodeString translated;
    if (required) TevAttributeInfos::TranslateValues(type, *attribute, {value}, translated);
    if (translated.Size() == 1) value = translated[1];
}
