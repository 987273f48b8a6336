// Finds the styles of a drawing's standard, applies them, and keeps the tables in step with the inversion.
#include "TevDftGenBOMQuib.m/src/TevDftGenerativeBOMToolBoxImpl.h"

#include "TevDftGenBOMQuib.m/src/BomParts.h"
#include "base/Features.h"
#include "base/ScopeGuard.h"
#include "base/Styles.h"
#include "system/TevServices.h"

namespace {

TevUnicodeString DisplayName(const TevUnicodeString& name) {
    if (name != kDefaultStyleName) return name;
    return TevMsgCatalog::BuildMessage("TevStd_drafting", "Styles.BillOfMaterial.Default.Title", name);
}

HRESULT ApplyTableStyle(const TevIDftStyleManager_var& styles, const TevIDftStyle_var& bomStyle,
                        const TevIReportRep_var& rep) {
    const TevIDftStyle_var tableStyle = SelectStyle(styles, StyleType::kTable, TableStyleNameOf(bomStyle));
    const TevIDftElementWithStyle_var table = LastDrawingTableOf(rep);
    TEV_REQUIRE_HANDLE(table, E_UNEXPECTED);
    if (tableStyle) table->ApplyStyle(tableStyle, 0, 0);
    return S_OK;
}

/// The tables follow the style's inversion at once: an update before that would fill the wrong rows.
HRESULT ApplyBomStyle(const TevIDftElementWithStyle_var& bom, const TevIDftStyle_var& style,
                      const TevIReportRep_var& rep) {
    TEV_REQUIRE_HANDLE(bom, E_UNEXPECTED);
    int before = 0;
    TEV_REQUIRE_SUCCEEDED(rep->GetInversion(before), E_UNEXPECTED);
    ScopeGuard keepInversion([&] { rep->SetInversion(before); });

    bom->ApplyStyle(style, 0, 0);
    int after = 0;
    TEV_REQUIRE_SUCCEEDED(rep->GetInversion(after), E_UNEXPECTED);
    keepInversion.Dismiss();
    return after == before ? S_OK : FlipTables(rep, before);
}

}  // namespace

HRESULT TevDftGenerativeBOMToolBoxImpl::GetBOMStyles(const TevIDftDrawing_var& drawing,
                                                     TevListValTevUnicodeString& names) {
    TEV_REQUIRE_HANDLE(drawing, E_INVALIDARG);
    const TevIDftStyleManager_var styles = StylesOf(drawing);
    TEV_REQUIRE_HANDLE(styles, E_UNEXPECTED);

    TevListValTevIDftStyle_var bomStyles;
    styles->ListStyles(StyleType::kBom, bomStyles, 0);
    for (const auto& style : bomStyles) {
        if (style) names.Append(DisplayName(style->GetName()));
    }
    return S_OK;
}

HRESULT TevDftGenerativeBOMToolBoxImpl::SetBOMStyle(const TevIDftGenBOM_var& bom, const TevUnicodeString& name) {
    TEV_REQUIRE_HANDLE(bom, E_INVALIDARG);
    TevIDftDrawing_var drawing;
    TEV_RETURN_IF_FAILED(GetFatherAs(BomOf(bom), drawing));
    const TevIReportRep_var rep = RepOf(bom);
    if (!rep) return E_UNEXPECTED;
    const TevIDftStyleManager_var styles = StylesOf(drawing);
    TEV_REQUIRE_HANDLE(styles, E_UNEXPECTED);

    const TevIDftStyle_var style = SelectStyle(styles, StyleType::kBom, name);
    if (style) TEV_RETURN_IF_FAILED(ApplyTableStyle(styles, style, rep));
    TEV_RETURN_IF_FAILED(ApplyBomStyle(bom, style, rep));
    TEV_REQUIRE_OK(bom->Update(), E_UNEXPECTED);
    return S_OK;
}
