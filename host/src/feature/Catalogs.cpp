// The feature catalogs: which types exist, and with which attributes a new feature of each starts.
#include "feature/Document.h"

namespace host {
namespace {

using enum Holds;
using enum Count;

// A base must name another entry of the same catalog, because DefineAttributes dereferences the
// result of the lookup. Without one it stays null.
struct FeatureType {
    const char* catalog;
    const char* name;
    std::vector<AttributeDefinition> attributes;
    const char* base = nullptr;
};

// An attribute without Many takes a single value. Component makes the held feature a child of the
// holder, so it is deleted along with it; Pointer only refers to it. Bases are looked up by name
// when a feature is made, so the order of entries does not matter.
const FeatureType kFeatureTypes[] = {
    {"DraftCatalog.feat",
     "Report",
     {{"ListReportLines", Component, Many},
      {"ListInstanceTracker", Component, Many},
      {"Numbering", Component},
      {"ReportRep", Component}}},
    {"DraftCatalog.feat", "BOM", {{"PointedRootProd", Link}}, "Report"},
    {"DraftCatalog.feat",
     "ReportLine",
     {{"ItemNumber", Integer},
      {"KveItemNumber", Component},
      {"AssociatedComponent", Link},
      {"ListAssocInstTracker", Pointer, Many},
      {"ListProperties", Component, Many}}},
    {"DraftCatalog.feat", "ReportRep", {{"ListReportTables", Pointer, Many}}},
    {"DraftCatalog.feat", "ReportTable", {{"ReportRep", Pointer}}},
    {"DraftCatalog.feat", "Numbering", {{"NumberingRep", Component}}},
    {"DraftCatalog.feat", "NumberingRep", {}},

    {"TevAnnCatalog.feat",
     "AnnInstTracker",
     {{"TrackedInstance", Link}, {"TrackedInstanceList", Link, Many}, {"FindNumberList", String, Many}}},

    {"DftGenReportBalloonsCatalog.feat", "BalloonsRep", {{"ListBalloonLines", Component, Many}}},
    {"DftGenReportBalloonsCatalog.feat",
     "BalloonLine",
     {{"AssociatedBalloonsList", Pointer, Many}, {"AssociatedReportLine", Pointer}}},

    {"DftDesignTable.feat",
     "DesignTableFeat",
     {{"DesignTable", Link},
      {"ParameterIDList", Link, Many},
      {"InsertColList", Integer, Many},
      {"DesignTableAppExtnNavig", Component}}},
    {"DftDesignTable.feat", "DesignTableAppExtn", {{"DesignTableAppExtnNavig", Pointer}}},
    {"DftDesignTable.feat", "DesignTableAppExtnNavig", {{"DesignTableAppExtnList", Pointer, Many}}},
};

const FeatureType* FindType(const TevUnicodeString& catalog, const TevUnicodeString& name) {
    for (const FeatureType& type : kFeatureTypes) {
        // Both names must match, as a type name is only meaningful within its catalog.
        if (name == type.name && catalog == type.catalog) return &type;
    }
    return nullptr;
}

void DefineAttributes(Feature& feature, const FeatureType& type) {
    // Attributes of the base come first: a BOM gets the four of Report and then PointedRootProd,
    // five in all. As Define keeps the first definition, a type cannot redefine an attribute of
    // its base.
    if (type.base) DefineAttributes(feature, *FindType(type.catalog, type.base));
    for (const AttributeDefinition& attribute : type.attributes) feature.Define(attribute);
}

}  // namespace
}  // namespace host

TevOsmSUHandler::TevOsmSUHandler(TevUnicodeString lateType, const TevUnicodeString&, TevUnicodeString catalog)
    : lateType_(std::move(lateType)), catalog_(std::move(catalog)) {}

HRESULT TevOsmSUHandler::Instanciate(TevISpecObject_var& feature, const TevIContainer_var& container,
                                     const TevUnicodeString& name) const {
    using namespace host;
    auto* owner = As<Container>(container);
    const FeatureType* type = FindType(catalog_, lateType_);
    // Every check comes before Add, so a failure leaves no half-made feature in the container and
    // the caller's handle as it was. The catalog must have been opened in this container, and
    // again after a Reopen.
    if (Refused() || !owner || owner->IsNull() || !owner->HasOpened(catalog_) || !type) return E_FAIL;

    auto& made = owner->Add<Feature>(LateType(type->name, type->base), name);
    // The container already owns the feature here, so the reference stays good while its
    // attributes are added.
    DefineAttributes(made, *type);
    feature = Face<TevISpecObject>(&made);
    return S_OK;
}
