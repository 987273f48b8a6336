// The services of TevDftReportServices that list what can be reported.
#include "TevDftReportServices.h"
#include "TevReportAttrInfos.h"
#include "base/Configuration.h"
#include "base/Features.h"
#include "base/Names.h"
#include "knowledge/TevParameters.h"
#include "knowledge/TevTypes.h"
#include "product/TevComponents.h"
#include "system/TevServices.h"

namespace {

using Types = TevListValTevIType_var;

// Lists what a report column can show. GetAllAttrInfos walks from the product type to its subtypes
// and their secondary types, collects the readable attributes of each, and adds the records of a
// fixed table of further properties. ListAllTypes delivers types instead of attributes, by one of
// two walks that a switch selects. Both build on the same helpers, which expand a list of types
// until nothing new turns up. IsPropertyParm goes the other way and tells whether a given
// parameter stands for a property id.
struct OwnProperty {
    const char* id;
    const char* titleKey;
    const char* groupKey;
};

// The order of the rows is the order of the records. The second and third strings are keys into
// the message catalogue, so rows with the same group key, such as the three under Material, get
// the same group title.
constexpr OwnProperty kOwnProperties[] = {
    {PropertyId::kItemNumber, "ItemNumberTitle", "BOMSpecific"},
    {PropertyId::kQuantity, "Quantity", "BOMSpecific"},
    {PropertyId::kMaterial, "Material", "Material"},
    {PropertyId::kMaterialName, "MaterialName", "Material"},
    {PropertyId::kMaterialTitle, "MaterialTitle", "Material"},
    {PropertyId::kDeclaredWeight, "DeclaredWeight", "WCG"},
    {PropertyId::kComputedWeight, "ComputedWeight", "WCG"},
    {PropertyId::kFindNumber, "FindNumber", "BOMSpecific"},
};

TevIType_var ProductTypeOf(const TevITypeDictionary_var& dictionary) {
    return dictionary->FindPackagedType("WosReference", "PRODUCT");
}

// The type's name depends on the active data level, its package does not. The result can be null,
// which ListAllTypes checks.
TevIType_var PartTypeOf(const TevITypeDictionary_var& dictionary) {
    return dictionary->FindPackagedType(TevDataLevel::AlternateModelActive() ? "Part" : "WosEBOMPartReference",
                                        "WosEBOMProjection");
}

bool IsPrimary(const TevIType_var& type) {
    // Starts as false, so a type counts as secondary when the query sets nothing.
    bool primary = false;
    TevKvePLMNavPublicServices::IsAPrimaryType(type, primary);
    return primary;
}

Types SubTypesOf(const TevIType_var& type) {
    Types types;
    if (type) type->ListSubTypes(types);
    return types;
}

Types SecondaryTypesOf(const TevIType_var& type) {
    Types types;
    TevKvePLMNavServices::ListPossibleSecondaryTypesForType(type, types);
    return types;
}

/// Appends what each type leads to, and what that leads to, each type once.
void Expand(Types& types, Types (*related)(const TevIType_var&)) {
    // Seeded with the types already present, which also ends the walk on circular relations. If A
    // and B both lead to C, C is appended once.
    std::unordered_set<TevIType_var> listed(types.begin(), types.end());
    // The list grows inside the loop and its size is read again on each pass, so appended types
    // are expanded in turn. From [A], where A leads to B and B to C, the result is [A, B, C].
    for (int position = 1; position <= types.Size(); ++position) {
        for (const auto& type : related(types[position])) {
            if (listed.insert(type).second) types.Append(type);
        }
    }
}

/// All types that derive from `base`, then their secondary types.
Types DescendantsOf(const TevIType_var& base) {
    Types types = SubTypesOf(base);
    Expand(types, SubTypesOf);
    // Has to follow the expansion by subtypes, so that the secondary types of every subtype are
    // found. The secondary types of `base` itself are not looked up, since `base` is not put in
    // the list; callers add them.
    Expand(types, SecondaryTypesOf);
    return types;
}

int CompareTypesByLabel(const TevIType_var* first, const TevIType_var* second) {
    // A null handle compares as equal to anything, which keeps the sort from dereferencing it.
    TEV_REQUIRE_HANDLE(*first, 0);
    TEV_REQUIRE_HANDLE(*second, 0);
    TevUnicodeString a = (*first)->GetLabel(), b = (*second)->GetLabel();
    a.ToLower();
    b.ToLower();
    // Both labels are in lower case by now, so case does not affect the order. The result is cut
    // to the sign: 5 becomes 1.
    return std::clamp(a.SortCompare(b), -1, 1);
}

void ListAttributes(const TevIType_var& type, TevListValTevAttributeInfos& attributes) {
    const TevUnicodeString label = type->GetLabel();
    // The test is on the label, not on the type's name, and knows two spellings: "Raw material" is
    // skipped, "MATERIAL" is not. A skipped type adds no attributes and is no error.
    if (label.SearchSubString("Material") >= 0 || label.SearchSubString("material") >= 0) return;

    const auto mask = TevKvePLMTypeAttrServices::Readable;
    if (IsPrimary(type)) {
        TevKvePLMNavCustoAccessPublicServices::ListFilteredAttributesFromMaskAndCustoType(type, mask, attributes);
    } else {
        TevKvePLMNavPublicServices::ListFilteredAttributesFromMaskAndType(type, mask, attributes);
    }
}

/// A primary type that derives from `base`, or a secondary type with a searchable scope that is related to it.
bool IsReportableAs(const TevIType_var& type, const TevIType_var& base) {
    if (IsPrimary(type)) return type->IsKindOfType(base);
    Types scopes;
    TevKvePLMNavServices::ScopesOfAnExtension(type, scopes);
    return std::ranges::any_of(scopes, [&base](const TevIType_var& scope) {
        bool searchable = false;
        TevKveTypeProtectedServices::GetSearchableStatus(scope, searchable);
        // Either direction of kinship will do. A scope above `base` covers all of its objects, and
        // a scope below it covers some of them.
        return searchable && (scope->IsKindOfType(base) || base->IsKindOfType(scope));
    });
}

}  // namespace

HRESULT TevDftReportServices::GetBOMPropertiesNLSName(TevListPtrTevReportAttrInfos& records) {
    for (const auto& [id, titleKey, groupKey] : kOwnProperties) {
        auto* record = new TevReportAttrInfos;
        // The record is in the list before it is filled. It is allocated here and not freed here,
        // so it is left to the holder of the list.
        records.Append(record);
        record->id = id;
        record->title = TevMsgCatalog::BuildMessage(kPropertyMessages, titleKey);
        record->displayText = record->title + " (" + id + ")";
        record->groupTitle = TevMsgCatalog::BuildMessage(kPropertyMessages, groupKey);
        record->flag = 1;
    }
    return S_OK;
}

HRESULT TevDftReportServices::GetAllAttrInfos(TevListValTevAttributeInfos& attributes,
                                              TevListPtrTevReportAttrInfos& records) {
    const TevITypeDictionary_var dictionary = TevGlobalFunctions::GetTypeDictionary();
    TEV_REQUIRE_HANDLE(dictionary, E_UNEXPECTED);
    const TevIType_var productType = ProductTypeOf(dictionary);
    if (!productType) return E_FAIL;

    Types types = DescendantsOf(productType);
    // Adds what DescendantsOf leaves out, which may overlap with what it found; hence the removal
    // of duplicates.
    types.Append(SecondaryTypesOf(productType));
    types.RemoveDuplicates();
    // Attributes are appended type by type, so this sort settles their order for the caller.
    types.QuickSort(CompareTypesByLabel);
    for (const auto& type : types) {
        // A single type without an attribute description ends the call. The attributes listed
        // before it stay in the caller's list, and no records are added.
        TEV_REQUIRE_HANDLE(TevIAttributesDescription_var(type), E_UNEXPECTED);
        ListAttributes(type, attributes);
    }
    return GetBOMPropertiesNLSName(records);
}

HRESULT TevDftReportServices::ListAllTypes(TevListValTevIType_var& types) {
    const TevITypeDictionary_var dictionary = TevGlobalFunctions::GetTypeDictionary();
    TEV_REQUIRE_POINTER(dictionary, E_UNEXPECTED);
    TevListValTevUnicodeString packages;
    dictionary->ListPackages(packages);
    const TevIType_var productType = ProductTypeOf(dictionary);
    TEV_REQUIRE_HANDLE(productType, E_UNEXPECTED);
    const TevIType_var partType = PartTypeOf(dictionary);
    TEV_REQUIRE_HANDLE(partType, E_UNEXPECTED);

    if (g_switches.legacyTypeListing) {
        dictionary->ListTypesOfPackagesFrom(packages, productType, types, 0);
        types.Append(Types{partType, productType});
        types.Append(SecondaryTypesOf(productType));
        types.Append(DescendantsOf(productType));
        // The sources above overlap. Here the removal works on the caller's own list, entries from
        // before the call included.
        types.RemoveDuplicates();
        return S_OK;
    }

    // Collected apart from the caller's list, so that removing duplicates leaves the entries
    // already in there alone.
    Types reportable;
    for (const auto& package : packages) {
        Types ofPackage;
        dictionary->ListTypesOfPackage(package, ofPackage);
        for (const auto& type : ofPackage) {
            if (IsReportableAs(type, productType) || IsReportableAs(type, partType)) reportable.Append(type);
        }
    }
    // Added by its name, without having to pass IsReportableAs, and skipped where the dictionary
    // does not know it.
    if (const auto ofInstances = dictionary->FindTypeByName("YorlGenericInstExtension"))
        reportable.Append(ofInstances);
    reportable.RemoveDuplicates();
    types.Append(reportable);
    return S_OK;
}

unsigned char TevDftReportServices::IsPropertyParm(TevBaseUnknown* owner, TevIKveParm* parameter,
                                                   const TevUnicodeString& id) {
    TEV_REQUIRE_POINTER(parameter, false);
    int version = 0;
    // The number itself is not used further: what counts is that it can be read for this owner.
    TEV_REQUIRE_SUCCEEDED(GetCurrentVersion(owner, version), false);

    const TevISpecObject_var father = FatherOf(parameter);
    // Under a father the name is taken relative to it, so that no path in front spoils the
    // comparison with the id.
    TevUnicodeString name = father ? parameter->GetNameRelativeTo(father) : parameter->GetParmName();
    // Back quotes can enclose a parameter's name but are no part of the id, so the two would
    // differ if they stayed.
    TevKveValueServices::SuppressBackQuote(name);
    return name == id;
}
