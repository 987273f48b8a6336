// Finds the styles of a drawing's standard and applies them to a bill of material and its table.
#include "TevDftGenBOMQuib.m/src/TevDftGenerativeBOMToolBoxImpl.h"

#include "TevDftGenBOMQuib.m/src/BomParts.h"
#include "base/Features.h"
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
    const TevIDftElementWithStyle_var styled = bom;
    TEV_REQUIRE_HANDLE(styled, E_UNEXPECTED);
    const HRESULT applied = styled->ApplyStyle(style, 0, 0);
    // Also after a failure, since the tables must show what was applied before it.
    TEV_REQUIRE_OK(bom->Update(), E_UNEXPECTED);
    return style ? applied : S_OK;
}
