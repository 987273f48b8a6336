// The message catalogs, in English.
#include "system/TevServices.h"

namespace {

// Finds the text for a message in a table fixed at compile time. A message is identified by its
// catalog and its key together, and BuildMessage falls back on the text its caller supplies when
// the table has no such pair.
struct Message {
    const char* catalog;
    const char* key;
    const char* text;
};

// The same key may stand in several catalogs, as "FindNumber" does, but each pair of catalog and
// key should occur once, because the search stops at the first match.
constexpr Message kMessages[] = {
    {"TevDrwFrameReportedProp", "BOMSpecific", "Bill of Material"},
    {"TevDrwFrameReportedProp", "ComputedWeight", "Computed Weight"},
    {"TevDrwFrameReportedProp", "DeclaredWeight", "Declared Weight"},
    {"TevDrwFrameReportedProp", "Description", "Description"},
    {"TevDrwFrameReportedProp", "FindNumber", "Find No."},
    {"TevDrwFrameReportedProp", "ItemNumber", "Item"},
    {"TevDrwFrameReportedProp", "ItemNumberTitle", "Item Number"},
    {"TevDrwFrameReportedProp", "Material", "Material"},
    {"TevDrwFrameReportedProp", "MaterialName", "Material Name"},
    {"TevDrwFrameReportedProp", "MaterialTitle", "Material Title"},
    {"TevDrwFrameReportedProp", "Quantity", "Quantity"},
    {"TevDrwFrameReportedProp", "Title", "Title"},
    {"TevDrwFrameReportedProp", "WCG", "Weight and Balance"},
    {"TevDrwFrameReportedProp", "Weight", "Weight"},

    {"TevDftBOMConfig", "ComputedWeight", "Computed Weight"},
    {"TevDftBOMConfig", "DeclaredWeight", "Declared Weight"},
    {"TevDftBOMConfig", "FindNumber", "Find No."},
    {"TevDftBOMConfig", "ItemNumber", "Item"},
    {"TevDftBOMConfig", "Material", "Material"},
    {"TevDftBOMConfig", "MaterialName", "Material Name"},
    {"TevDftBOMConfig", "MaterialTitle", "Material Title"},
    {"TevDftBOMConfig", "Quantity", "Quantity"},

    {"TevStd_drafting", "Styles.BillOfMaterial.Default.Title", "Default Bill of Material"},
};

}  // namespace

TevUnicodeString TevMsgCatalog::BuildMessage(const TevString& catalog, const TevUnicodeString& key,
                                             const TevUnicodeString& defaultText) {
    // Both parts must match exactly. "Title" is found in "TevDrwFrameReportedProp", but asking
    // "TevDftBOMConfig" for it returns the default text, since other catalogs are not tried.
    for (const Message& message : kMessages) {
        if (catalog == message.catalog && key == message.key) return message.text;
    }
    return defaultText;
}
