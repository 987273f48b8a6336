// The type dictionary: a table of types, and the services that read it.
#include <map>

#include "knowledge/Attributed.h"

namespace host {
namespace {

// Describes the known types in one constant table and answers questions about them. AllTypes wraps
// each row in a permanent Type object on first use, and rows refer to each other by name, which
// TypeNamed resolves at each step up a base chain. The service functions turn an interface handle
// back into a Type with As, then read its row or filter the table with TypesWhere. A
// TevAttributeInfos is built from a name alone, so titles and translations are looked up again
// from the type and that name.
struct AttributeRow {
    const char* name;
    const char* title;
    std::map<std::string, const char*> translations = {};  ///< Of an enumeration's keys.
};

// A new row must name its base and scopes exactly as the name field of those rows spells them.
// Base names must not form a loop, because the walks up the chain stop only at a name that no row
// has.
struct TypeRow {
    const char* package;
    const char* name;
    const char* label;
    std::string_view base;                 ///< Empty without one.
    std::vector<std::string_view> scopes;  ///< A type with scopes is a secondary one.
    std::vector<AttributeRow> attributes;
    bool searchable = true;
};

// clang-format off
const TypeRow kTypeRows[] = {
    {"PLM", "PLMEntity", "Entity", "", {}, {{"PLM_ExternalID", "Name"}, {"C_modified", "Modification Date"}}, false},
    {"PLM", "PLMAudit", "Audit", "", {"PLMEntity"}, {{"V_Auditor", "Auditor"}}},

    {"Yorl", "Yorl_ePlan_Ext", "Wiring", "", {"WosReference"}, {{"V_Name", "Device Tag"}, {"V_WireGauge", "Wire Gauge"}}},
    {"Yorl", "YorlGenericInstExtension", "Ballooning", "", {"WosInstance"}, {{"V_YorlBallooningInfo", "Ballooning Info"}}},

    {"PRODUCT", "WosReference", "Physical Product", "PLMEntity", {},
     {{"V_Name", "Title"},
      {"V_description", "Description"},
      {"V_Weight", "Weight"},
      {"V_IsManufacturable", "Manufacturable"},
      {"V_maturity", "Maturity", {{"IN_WORK", "In Work"}, {"RELEASED", "Released"}}},
      {"V_ReleaseDate", "Release Date"},
      {"V_Suppliers", "Suppliers"}}},
    {"PRODUCT", "WosFastener", "fastener", "WosReference", {}, {{"V_ThreadSize", "Thread Size"}}},
    {"PRODUCT", "WosBolt", "Bolt", "WosFastener", {}, {{"V_HeadType", "Head Type"}}},
    {"PRODUCT", "WosRawMaterial", "Raw material", "WosReference", {}, {{"V_StockForm", "Stock Form"}}},
    {"PRODUCT", "WosInstance", "Instance", "PLMEntity", {}, {}},
    {"PRODUCT", "WosCoating", "Coating", "", {"WosFastener"}, {{"V_Coating", "Coating"}}},
    {"PRODUCT", "WosMaterialStock", "Material Stock", "", {"WosReference"}, {{"V_StockSize", "Stock Size"}}},
    {"PRODUCT", "WosPurchasing", "Purchasing", "", {"WosReference", "WosEBOMPartReference", "Part"},
     {{"V_MakeOrBuy", "Make or Buy", {{"MAKE", "Make"}, {"BUY", "Buy"}}}}},

    {"WosEBOMProjection", "WosEBOMPartReference", "Engineering Part", "PLMEntity", {},
     {{"V_PartName", "Part Name"}, {"V_isWosVisible", "Visible"}}},
    {"WosEBOMProjection", "Part", "Part", "PLMEntity", {},
     {{"name", "Part Name"}, {"isWosVisible", "Visible"}, {"description", "Description"}, {"Weight", "Weight"}}},

    {"MATERIAL", "Material", "Material", "PLMEntity", {}, {{"V_Name", "Title"}, {"V_Density", "Density"}}},
};
// clang-format on

class Type;
// Declared ahead because the methods of Type look up their base through it, while its own
// definition needs the complete Type.
Type* TypeNamed(std::string_view name);

/// The types that pass a test, in the order of the table.
TevListValTevIType_var TypesWhere(const std::function<bool(const Type&)>& test);

// Refers to its row without copying it, which works because kTypeRows lives as long as the
// program.
class Type final : public Implements<Object, TevIType, TevIAttributesDescription> {
public:
    explicit Type(const TypeRow& definition) : row(definition) {}

    bool IsPrimary() const { return row.scopes.empty(); }
    // Scopes are matched by exact name, without regard to bases: WosCoating extends WosFastener,
    // but not WosBolt, which is derived from it.
    bool Extends(const Type& type) const { return std::ranges::count(row.scopes, type.row.name) > 0; }

    // Walks up from this type until it meets the other one, so a type is a kind of itself. WosBolt
    // reaches PLMEntity through WosFastener and WosReference. With a null argument the walk runs
    // off the top and the answer is false.
    bool IsKindOf(const Type* other) const {
        const Type* type = this;
        while (type && type != other) type = TypeNamed(type->row.base);
        return type != nullptr;
    }

    /// The inherited ones first.
    std::vector<const AttributeRow*> Attributes() const {
        // The recursion puts the topmost base first: WosFastener lists two attributes of
        // PLMEntity, seven of WosReference, then its own V_ThreadSize. The pointers lead into the
        // constant table and stay valid.
        const Type* base = TypeNamed(row.base);
        auto all = base ? base->Attributes() : std::vector<const AttributeRow*>();
        for (const AttributeRow& attribute : row.attributes) all.push_back(&attribute);
        return all;
    }

    // Searches from this type upwards, so a type's own row would win over an inherited one of the
    // same name. Attributes of extensions are not searched.
    const AttributeRow* Attribute(const TevUnicodeString& name) const {
        for (const Type* type = this; type; type = TypeNamed(type->row.base)) {
            for (const AttributeRow& attribute : type->row.attributes) {
                if (name == attribute.name) return &attribute;
            }
        }
        return nullptr;
    }

    TevUnicodeString GetTypeName() override { return row.name; }
    TevUnicodeString GetLabel() override { return row.label; }
    bool IsKindOfType(const TevIType_var& other) override { return IsKindOf(As<Type>(other)); }

    HRESULT ListSubTypes(TevListValTevIType_var& types) override {
        // Cleared before the test, so a refused call leaves an empty list and not old entries.
        types.RemoveAll();
        if (Refused()) return E_FAIL;
        // Direct children only: WosReference gives WosFastener and WosRawMaterial, but not
        // WosBolt.
        types = TypesWhere([this](const Type& type) { return type.row.base == row.name; });
        return S_OK;
    }

    std::optional<TevAttributeInfos> FindAttributeInfo(const TevUnicodeString& name) override {
        // Inherited attributes count too, as Attribute follows the base chain.
        if (!Attribute(name)) return std::nullopt;
        return TevAttributeInfos(name);
    }

    const TypeRow& row;
};

const std::vector<Type*>& AllTypes() {
    static auto* const types = new std::vector<Type*>;
    // Filled once, with one object for each row. IsKindOf and the listing by ancestor compare
    // addresses and depend on that.
    if (types->empty()) {
        for (const TypeRow& row : kTypeRows) types->push_back(MakePermanent<Type>(row));
    }
    return *types;
}

// Null for an unknown name. This is also how a base chain ends, since a type without a base names
// no row.
Type* TypeNamed(std::string_view name) {
    const auto found = std::ranges::find_if(AllTypes(), [name](Type* type) { return name == type->row.name; });
    return found == AllTypes().end() ? nullptr : *found;
}

TevListValTevIType_var TypesWhere(const std::function<bool(const Type&)>& test) {
    TevListValTevIType_var types;
    for (Type* type : AllTypes()) {
        if (test(*type)) types.Append(Face<TevIType>(type));
    }
    return types;
}

class TypeDictionary final : public Implements<Object, TevITypeDictionary> {
public:
    TevIType_var FindTypeByName(const TevUnicodeString& name) override {
        return Refused() ? nullptr : Face<TevIType>(TypeNamed(name.Bytes()));
    }

    TevIType_var FindPackagedType(const TevUnicodeString& name, const TevUnicodeString& package) override {
        Type* type = TypeNamed(name.Bytes());
        // The name alone picks the row and the package only confirms it: "Part" is found with
        // "WosEBOMProjection" and gives null with "PRODUCT".
        return Refused() || !type || package != type->row.package ? nullptr : Face<TevIType>(type);
    }

    HRESULT ListPackages(TevListValTevUnicodeString& packages) override {
        packages.RemoveAll();
        if (Refused()) return E_FAIL;
        for (const TypeRow& row : kTypeRows) packages.Append(row.package);
        // The loop adds one entry for each type, so PRODUCT comes in eight times before this.
        packages.RemoveDuplicates();
        return S_OK;
    }

    HRESULT ListTypesOfPackage(const TevUnicodeString& package, TevListValTevIType_var& types) override {
        types.RemoveAll();
        if (Refused()) return E_FAIL;
        // An unknown package is no error: the list stays empty and the result is S_OK.
        types = TypesWhere([&package](const Type& type) { return package == type.row.package; });
        return S_OK;
    }

    HRESULT ListTypesOfPackagesFrom(const TevListValTevUnicodeString& packages, const TevIType_var& base,
                                    TevListValTevIType_var& types, int) override {
        const Type* ancestor = As<Type>(base);
        if (Refused() || !ancestor) return E_FAIL;
        // Appends to what the caller's list already holds, where ListTypesOfPackage starts afresh.
        types.Append(TypesWhere([&](const Type& type) {
            // The ancestor itself is left out, while indirect descendants are included. From
            // WosReference in PRODUCT come WosFastener, WosBolt and WosRawMaterial.
            return &type != ancestor && type.IsKindOf(ancestor) && packages.Contains(type.row.package);
        }));
        return S_OK;
    }
};

// Null when the object is not an Attributed, or when its KnowledgeType is not in the table.
Type* TypeOf(const TevIKveObject_var& object) {
    const auto* attributed = As<Attributed>(object);
    return attributed ? TypeNamed(attributed->KnowledgeType()) : nullptr;
}

// Finds inherited rows as well: V_maturity asked of WosBolt leads to the row in WosReference.
const AttributeRow* RowOf(const TevIType_var& type, const TevAttributeInfos& attribute) {
    const Type* described = As<Type>(type);
    return described ? described->Attribute(attribute.Name()) : nullptr;
}

HRESULT ListAttributes(const TevIType_var& type, bool primary, TevListValTevAttributeInfos& attributes) {
    const Type* described = As<Type>(type);
    // The caller says which kind of type it accepts, and the other kind fails before anything is
    // appended.
    if (!described || described->IsPrimary() != primary) return E_FAIL;
    for (const AttributeRow* row : described->Attributes()) attributes.Append(TevAttributeInfos(row->name));
    return S_OK;
}

}  // namespace
}  // namespace host

using namespace host;

TevITypeDictionary_var TevGlobalFunctions::GetTypeDictionary() {
    static auto* const dictionary = MakePermanent<TypeDictionary>();
    return Refused() ? nullptr : Face<TevITypeDictionary>(dictionary);
}

HRESULT TevAttributeInfos::GetNLSName(const TevIType_var& type, const TevAttributeInfos& attribute,
                                      TevUnicodeString& name) {
    const AttributeRow* row = RowOf(type, attribute);
    if (Refused() || !row) return E_FAIL;
    name = row->title;
    return S_OK;
}

HRESULT TevAttributeInfos::RequireTranslationForValues(const TevIType_var& type, const TevAttributeInfos& attribute,
                                                       bool& required) {
    const AttributeRow* row = RowOf(type, attribute);
    if (Refused() || !row) return E_FAIL;
    // True just for attributes with a table of keys, such as V_maturity and V_MakeOrBuy.
    required = !row->translations.empty();
    return S_OK;
}

HRESULT TevAttributeInfos::TranslateValues(const TevIType_var& type, const TevAttributeInfos& attribute,
                                           const TevListValTevUnicodeString& values,
                                           TevListValTevUnicodeString& translated) {
    const AttributeRow* row = RowOf(type, attribute);
    if (Refused() || !row) return E_FAIL;
    for (const TevUnicodeString& value : values) {
        const auto found = row->translations.find(value.Bytes());
        // A value without a translation passes through unchanged, so each input yields one output
        // in the same order: "RELEASED" and "X" give "Released" and "X".
        translated.Append(found == row->translations.end() ? value : found->second);
    }
    return S_OK;
}

TevIType_var TevKveSharedServices::Type(const TevIKveObject_var& object) {
    return Refused() ? nullptr : Face<TevIType>(TypeOf(object));
}

HRESULT TevKveSharedServices::FindAttributeAndTypeFromNameAndObject(const TevUnicodeString& name,
                                                                    const TevIKveObject_var& object,
                                                                    std::optional<TevAttributeInfos>& attribute,
                                                                    TevIType_var& type) {
    // Both results are cleared first, so a failed call leaves neither an attribute nor a type
    // behind.
    attribute.reset();
    type = nullptr;
    // Qualified because the member function Type hides the class of that name in this scope.
    host::Type* own = TypeOf(object);
    if (Refused() || !own) return E_FAIL;

    const auto& all = AllTypes();
    // Takes the first extension in table order that both extends the object's exact type and has
    // the attribute.
    const auto extension = std::ranges::find_if(
        all, [&](const host::Type* other) { return other->Extends(*own) && other->Attribute(name); });
    // The object's own type goes first, inherited attributes included. For a WosReference, V_Name
    // is described by WosReference although Yorl_ePlan_Ext has one too, and V_WireGauge is
    // described by Yorl_ePlan_Ext.
    host::Type* describing = own->Attribute(name) ? own : extension != all.end() ? *extension : nullptr;
    if (!describing) return E_FAIL;
    attribute.emplace(name);
    type = Face<TevIType>(describing);
    return S_OK;
}

HRESULT TevKvePLMNavServices::ListPossibleSecondaryTypesForType(const TevIType_var& type,
                                                                TevListValTevIType_var& types) {
    const Type* extended = As<Type>(type);
    types.RemoveAll();
    if (Refused() || !extended) return E_FAIL;
    // WosReference gives Yorl_ePlan_Ext, WosMaterialStock and WosPurchasing.
    types = TypesWhere([extended](const Type& other) { return other.Extends(*extended); });
    return S_OK;
}

// The reverse of ListPossibleSecondaryTypesForType. A primary type has no scopes and gives E_FAIL,
// not an empty list with S_OK.
HRESULT TevKvePLMNavServices::ScopesOfAnExtension(const TevIType_var& extension, TevListValTevIType_var& scopes) {
    const Type* secondary = As<Type>(extension);
    scopes.RemoveAll();
    if (Refused() || !secondary || secondary->IsPrimary()) return E_FAIL;
    scopes = TypesWhere([secondary](const Type& scope) { return secondary->Extends(scope); });
    return S_OK;
}

HRESULT TevKveTypeProtectedServices::GetSearchableStatus(const TevIType_var& type, bool& searchable) {
    if (Refused() || !As<Type>(type)) return E_FAIL;
    // PLMEntity is the one row that turns this off.
    searchable = As<Type>(type)->row.searchable;
    return S_OK;
}

HRESULT TevKvePLMNavPublicServices::IsAPrimaryType(const TevIType_var& type, bool& primary) {
    if (Refused() || !As<Type>(type)) return E_FAIL;
    primary = As<Type>(type)->IsPrimary();
    return S_OK;
}

HRESULT TevKvePLMNavPublicServices::ListFilteredAttributesFromMaskAndType(
    const TevIType_var& type, TevKvePLMTypeAttrServices::PLMMaskCriteria, TevListValTevAttributeInfos& attributes) {
    // Serves secondary types only, and the mask has no effect. Primary types go through
    // ListFilteredAttributesFromMaskAndCustoType.
    return Refused() ? E_FAIL : ListAttributes(type, false, attributes);
}

HRESULT TevKvePLMNavCustoAccessPublicServices::ListFilteredAttributesFromMaskAndCustoType(
    const TevIType_var& type, TevKvePLMTypeAttrServices::PLMMaskCriteria, TevListValTevAttributeInfos& attributes) {
    // Passing true limits this to primary types, whose inherited attributes come before their own.
    return Refused() ? E_FAIL : ListAttributes(type, true, attributes);
}
