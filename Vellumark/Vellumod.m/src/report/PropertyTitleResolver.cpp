// The title of a property: the name of the product attribute, else a message, else the id.
#include "report/PropertyTitleResolver.h"

#include "TevDftReportServices.h"
#include "base/Checks.h"
#include "system/TevServices.h"

namespace {
// Replaces the placeholder title of a column with the first name that the host's types, and after
// them the message catalogue, have for its id.
constexpr const char* kAutomaticTitle = "<Automatic Naming>";
constexpr const char* kTypeWithoutTitles = "Yorl_ePlan_Ext";
constexpr const char* kNoTitle = "NLS for property not defined";
}  // namespace

HRESULT PropertyTitleResolver::ResolvePropertyTitle(const TevUnicodeString& id, TevUnicodeString& title) {
    TEV_REQUIRE(!id.IsEmpty(), E_INVALIDARG);
    if (title != kAutomaticTitle) return S_OK;
    // The optional is filled before the listing runs, so a listing that fails is not tried again
    // either; the search then covers whatever it appended.
    if (!types_) TevDftReportServices::ListAllTypes(types_.emplace());

    for (const auto& type : *types_) {
        TEV_REQUIRE_HANDLE(type, E_UNEXPECTED);
        if (type->GetTypeName() == kTypeWithoutTitles) continue;
        const TevIAttributesDescription_var description = type;
        TEV_REQUIRE_HANDLE(description, E_UNEXPECTED);

        if (const auto attribute = description->FindAttributeInfo(id)) {
            // Cleared first, so that the placeholder does not survive a failed lookup. The first
            // type that has the attribute settles the title, and later types are not asked.
            title = "";
            AssertBool(SUCCEEDED(TevAttributeInfos::GetNLSName(type, *attribute, title)), __FILE__, __LINE__,
                       kNoTitle);
            return S_OK;
        }
    }

    title = TevMsgCatalog::BuildMessage("TevDftBOMConfig", id);
    if (!CheckWithMessage(!title.IsEmpty(), kNoTitle)) title = id;
    return S_OK;
}
