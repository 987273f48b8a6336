// The services of TevDftReportServices on products, materials, items and the holders of reports.
#include "TevDftReportServices.h"

#include "TevIReport.h"
#include "TevIReportTable.h"
#include "TevIReports.h"
#include "base/Items.h"
#include "base/Lists.h"
#include "base/Products.h"
#include "base/ScopeGuard.h"
#include "drafting/TevDrawing.h"
#include "drafting/TevGenBOM.h"
#include "product/TevEngineering.h"
#include "product/TevMaterials.h"
#include "system/TevServices.h"

namespace {

// Holds separate helpers around reports: loading materials, reading a material's label, reaching
// parts, turning item labels into numbers, and finding the table or holder that belongs to an item
// or view. What they share is the stored rendering style, which SmartLoadMaterial changes for the
// length of a load and then puts back. Several outputs are left untouched when nothing is found,
// so callers have to look at the output as well as the result.
constexpr const char* kRenderingStyleKey = "RenderingStyle.Default";

/// The host loads materials only for a style that shows them.
constexpr int kRenderingWithMaterials = 8;

TevSysSettingRepository* FrameSettings() { return TevSysSettingRepository::GetRepository("FrameGeneral", 0); }

}  // namespace

int TevDftReportServices::DrwReadRenderingStyleFromSettings() {
    int style = 0;
    // Without a repository the style reads as 0.
    if (const auto* settings = FrameSettings()) settings->ReadAttr(kRenderingStyleKey, &style, 1);
    return style;
}

void TevDftReportServices::DrwWriteRenderingStyleToSettings(int style) {
    if (auto* settings = FrameSettings()) {
        settings->WriteAttr(kRenderingStyleKey, &style, 1);
        // Writing the attribute is followed by a save, so each call reaches the stored settings,
        // including the temporary change in SmartLoadMaterial.
        settings->SaveRepository();
    }
}

HRESULT TevDftReportServices::SmartLoadMaterial(TevIPrdObject_var root) {
    if (!root) return E_INVALIDARG;
    TevBaseUnknown_var reference;
    const HRESULT queried = root->QueryReference(reference, IID_TevIPrdObject);
    const TevIMaterialLoader_var loader = reference;
    // A reference without a loader is not an error of its own: the answer is the query's result,
    // which may well be a success.
    if (!loader) return queried;

    // The former style is read as the guard is built, so this has to precede the write below;
    // otherwise the temporary style would be taken for the former one. The guard puts it back
    // however the function is left.
    const ScopeGuard restore(
        [style = DrwReadRenderingStyleFromSettings()] { DrwWriteRenderingStyleToSettings(style); });
    DrwWriteRenderingStyleToSettings(kRenderingWithMaterials);
    TevListPtrTevIPLMNavEntity entities;
    // Both the listing and the loading have to happen while the temporary style is in force.
    loader->ListEntitiesToLoad(entities, {});
    if (!entities.IsEmpty()) loader->LoadEntities(entities, 0);
    return S_OK;
}

HRESULT TevDftReportServices::GetAssocMaterialLabel(TevBaseUnknown* product, TevUnicodeString& label,
                                                    const TevUnicodeString& id) {
    if (!product) return E_INVALIDARG;
    TevBaseUnknown_var material;
    // Returned at the end whatever becomes of the label. A label that is not found, or an id other
    // than the three below, leaves the caller's text as it was.
    const HRESULT result = GetAppliedMaterial(product, material);

    if (id == PropertyId::kMaterial) {
        if (const TevIAlias_var named = material) label = named->GetAlias();
    } else if (id == PropertyId::kMaterialTitle || id == PropertyId::kMaterialName) {
        // Mind the pairing: the title comes from "V_Name" and the name from "PLM_ExternalID".
        const auto value = AttributeOf(material, id == PropertyId::kMaterialTitle ? "V_Name" : "PLM_ExternalID");
        if (value) label = value->GetText();
    }
    return result;
}

HRESULT TevDftReportServices::GetCorrespondingPart(TevBaseUnknown_var& product, TevBaseUnknown_var& part) {
    // A copy, since the caller may pass one handle twice.
    return PartAuthoringServices::GetCorrespondingPart(TevBaseUnknown_var(product), part);
}

HRESULT TevDftReportServices::LoadPartStructure(TevBaseUnknown_var part, TevOmbLifeCycleRootsBag& bag) {
    return PartAuthoringServices::LoadPartsFromPhysical({std::move(part)}, bag, true);
}

int TevDftReportServices::GetNumericText(TevUnicodeString text, unsigned char& numeric) {
    const char first = *text.ConvertToChar();
    // A first digit from 1 to 9 switches to numeric, and nothing here switches back: "12" is read
    // as digits in any case, "B" as letters only if the caller passed 0. A leading 0 does not
    // switch.
    if (first >= '1' && first <= '9') numeric = 1;
    return ItemOfLabel(text, numeric ? LabelType::Digits : LabelType::Letters);
}

HRESULT TevDftReportServices::GetReportItem(TevBaseUnknown* report, int item, TevIReportTable_var& table) {
    TEV_REQUIRE_POINTER(report, E_UNEXPECTED);
    TEV_REQUIRE(item >= 1, E_UNEXPECTED);
    const auto tables = All<TevIReportTable>(TevIReport_var(report)->GetReportTables());
    TEV_REQUIRE(!tables.empty(), E_UNEXPECTED);

    // The first open table that ends just before the item. With tables for 1 to 10 and 11 to 20,
    // the second one open, item 21 gets the second table and S_FALSE, while item 22 gets E_FAIL.
    TevIReportTable_var appender;
    for (const auto& candidate : tables) {
        TEV_REQUIRE_HANDLE(candidate, E_UNEXPECTED);
        int first = 0, last = 0, range = 0;
        TEV_REQUIRE_SUCCEEDED(candidate->GetFirstReportItem(first), E_UNEXPECTED);
        TEV_REQUIRE_SUCCEEDED(candidate->GetLastReportItem(last), E_UNEXPECTED);
        TEV_REQUIRE_SUCCEEDED(candidate->GetRepresentationType(range), E_UNEXPECTED);
        if (first <= item && item <= last) {
            table = candidate;
            return S_OK;
        }
        // Only remembered, since a later table may show the item itself, and that one takes
        // precedence.
        if (!appender && item - 1 == last && TableRange{range} == TableRange::Open) appender = candidate;
    }
    if (!appender) return E_FAIL;
    table = appender;
    return S_FALSE;
}

HRESULT TevDftReportServices::GetReportsFromView(TevBaseUnknown* view, TevIReports_var& holder) {
    if (const TevIView_var sheetView = view) {
        const TevISheet_var sheet = sheetView->GetSheet();
        TEV_REQUIRE_HANDLE(sheet, E_UNEXPECTED);
        const TevIDrawing_var drawing = sheet->GetDrawing();
        TEV_REQUIRE_HANDLE(drawing, E_UNEXPECTED);
        holder = drawing;
    }
    // For an annotation view the view itself holds the reports, for a sheet view the drawing does.
    // A view that is neither leaves the holder unchanged, still with S_OK.
    if (const TevIMBDView_var annotationView = view) holder = annotationView;
    return S_OK;
}

HRESULT TevDftReportServices::ApplyBOMStyle(TevBaseUnknown* bom, TevUnicodeString& style) {
    const TevIDftGenBOM_var generated = bom;
    TEV_REQUIRE_HANDLE(generated, E_UNEXPECTED);
    return TevDftGenBOMServices::SetBOMStyle(generated, style);
}
