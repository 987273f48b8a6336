// Keeps the reports of a holder in one list, and links and styles each bill of material that joins it.
#include "drawing/TevEDrwReports.h"

#include <utility>
#include <vector>

#include "TevEReportBuild.h"
#include "TevIDftBOM.h"
#include "TevIReport.h"
#include "TevIReportRep.h"
#include "TevIReportTable.h"
#include "base/Attribute.h"
#include "base/Drafting.h"
#include "base/Features.h"
#include "base/Reports.h"
#include "base/Styles.h"
#include "base/Traces.h"
#include "drafting/TevDrawing.h"
#include "drafting/TevTable.h"
#include "drawing/TevEBOMElementWithStyle.h"
#include "product/TevProduct.h"

namespace {

// Files reports in a list attribute that belongs to their holder, and finds, lists and removes
// them through that list. IsAnnotationView decides where the list is: on a feature of an
// annotation view, or on the drawing or layout itself. A new bill of material is appended to the
// list, given its parent, linked to its product and only then styled. An update takes the reports
// it is given, rebuilds their lines first and then refreshes and redraws the tables.
constexpr const char* kDrawingList = "ReportsList";
constexpr const char* kAnnotationViewList = "BOMList";
constexpr const char* kAddBomTrace = "TevEDrwReports::AddBillOfMaterial...\n";

// Goes by whether the holder answers TevIMBDView, not by the name of its class.
bool IsAnnotationView(const TevBaseUnknown_var& holder) { return static_cast<bool>(TevIMBDView_var(holder)); }

/// The host makes this list with the view.
Attribute AnnotationViewList(const TevIDifAuthViewsContainer_var& view) {
    return {view ? view->GetAuthViewsFeature() : nullptr, kAnnotationViewList};
}

/// A drawing or a layout gets its list with its first report.
Attribute EnsureDrawingList(const TevBaseUnknown_var& drawing) {
    return Attribute::EnsureList(drawing, kDrawingList, AttributeKind::Component);
}

// Only looks the list up, unlike EnsureDrawingList, so that reading or removing does not give a
// drawing a list.
Attribute ListOf(const TevBaseUnknown_var& holder) {
    return IsAnnotationView(holder) ? AnnotationViewList(holder) : Attribute(holder, kDrawingList);
}

HRESULT Append(const Attribute& list, const TevISpecObject_var& report) {
    TEV_REQUIRE_HANDLE(list, E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(list.Put(report), E_UNEXPECTED);
    return S_OK;
}

/// `entries` stays empty for a drawing or a layout that never had a report.
HRESULT ReadEntries(const TevBaseUnknown_var& holder, TevListValTevBaseUnknown_var& entries) {
    const Attribute list = ListOf(holder);
    // A holder that can be accessed but has no list is a drawing or layout without reports, and no
    // error. In an annotation view the host makes the list, so a missing one counts as a failure
    // there.
    if (!list && list.Access() && !IsAnnotationView(holder)) return S_OK;
    TEV_REQUIRE_HANDLE(list, E_UNEXPECTED);
    entries = list.Features();
    return S_OK;
}

/// A bill of material without a product is of no use, so one that cannot be linked is deleted.
HRESULT LinkToProduct(const TevBaseUnknown_var& feature, TevBaseUnknown* product) {
    const TevIDftBOM_var bom = feature;
    if (bom && SUCCEEDED(bom->SetPointedRootProduct(product))) return S_OK;
    // The feature must not be used after this, so both callers return at once when the link fails.
    TevDibProtectedServices::DeleteSpecAndConnection(feature);
    FailCheck("Impossible to associate the BOM to the Product");
    return E_UNEXPECTED;
}

bool HasColumns(const TevIReport_var& report) {
    TevListValTevUnicodeString ids, titles;
    // Anything but S_OK counts as having no columns, other success codes included.
    return report && report->GetReportedProperties(ids, titles) == S_OK && !ids.IsEmpty();
}

HRESULT AddToDrawing(const TevBaseUnknown_var& drawing, TevBaseUnknown* product, const TevBaseUnknown_var& bom,
                     const TevUnicodeString& style) {
    // The product and the aggregation interface are tested before the list is touched, so a
    // refusal here leaves the drawing as it was.
    TEV_REQUIRE_HANDLE(TevIProduct_var(product), E_UNEXPECTED);
    const TevIDftAggregatedObject_var aggregated = bom;
    TEV_REQUIRE_HANDLE(aggregated, E_UNEXPECTED);
    TEV_RETURN_IF_FAILED(Append(EnsureDrawingList(drawing), bom));
    aggregated->SetAggregatingObject(drawing);
    TEV_RETURN_IF_FAILED(LinkToProduct(bom, product));

    // A style that leaves it without columns cannot show it, no more than one that cannot be applied.
    if (TevDftStyleToolbox::ApplyStyle(bom, StyleType::kBom, style, 0, 0, "") != S_OK || !HasColumns(bom)) {
        TevEBOMElementWithStyle::ApplyDefaultValues(bom);
    }
    return S_OK;
}

/// No defaults stand in here for a style that is missing.
HRESULT ApplyAnnotationViewStyle(const TevBaseUnknown_var& view, const TevBaseUnknown_var& bom,
                                 const TevUnicodeString& name) {
    const TevIDftStyleManager_var styles = StylesOf(view);
    TEV_REQUIRE_HANDLE(styles, E_UNEXPECTED);

    // An empty name asks for the default style. The search may still yield nothing, so the result
    // is tested before the table style is taken from it.
    const TevIDftStyle_var style = SelectStyle(styles, StyleType::kBom, name.IsEmpty() ? kDefaultStyleName : name);
    // The table, which is made next, takes the current table style.
    if (style) styles->SetCurrentStyle(StyleType::kTable, TableStyleNameOf(style), 0);

    const TevIDftElementWithStyle_var styled = bom;
    TEV_REQUIRE_HANDLE(styled, E_UNEXPECTED);
    // A null style is refused by TevEBOMElementWithStyle::ApplyStyle. The result is not passed on,
    // so the bill of material stays added and linked, with whatever columns it has.
    styled->ApplyStyle(style, 0, 0);
    return S_OK;
}

HRESULT AddToAnnotationView(const TevBaseUnknown_var& view, TevBaseUnknown* product, const TevBaseUnknown_var& bom,
                            const TevUnicodeString& style) {
    const TevISpecObject_var feature = bom;
    TEV_REQUIRE_HANDLE(feature, E_UNEXPECTED);
    TEV_REQUIRE_HANDLE(TevIDftBOM_var(bom), E_UNEXPECTED);
    TEV_REQUIRE_HANDLE(TevIProduct_var(product), E_UNEXPECTED);
    TEV_RETURN_IF_FAILED(Append(AnnotationViewList(view), feature));
    // The father is the view itself, although the list belongs to the feature that
    // GetAuthViewsFeature returns.
    feature->SetFather(view);
    TEV_RETURN_IF_FAILED(LinkToProduct(bom, product));
    return ApplyAnnotationViewStyle(view, bom, style);
}

bool IsBomOf(const TevIDftBOM_var& bom, const TevBaseUnknown* product) {
    if (!bom) return false;
    TevBaseUnknown_var root;
    bom->GetPointedRootProduct(root);
    // IsEqual asks the objects themselves instead of comparing addresses. A bill of material whose
    // root product is gone matches nothing, and the search in FindBillOfMaterial goes on.
    return CheckHandle(root) && root->IsEqual(product);
}

// Works in two passes, so that no table is redrawn before the representation has refreshed them. A
// report without tables counts as refreshed.
bool RefreshTables(const TevIReport_var& report) {
    const TevIReportRep_var rep = RepOf(report);
    if (!rep) return false;

    std::vector<std::pair<TevIReportTable_var, TevIDrwTableModel_var>> shown;
    for (const auto& table : Each<TevIReportTable>(rep->GetReportTables())) {
        TevIDrwTableModel_var model;
        table->GetTableModel(model);
        // A table without a model is left out, and the failed check is what makes UpdateReport
        // spoil the stamp.
        if (CheckHandle(model)) shown.emplace_back(table, model);
    }
    // Any one of its tables has the representation refresh them all.
    if (!shown.empty() && FAILED(rep->Update(shown.front().second.get(), 0))) return false;
    for (const auto& [table, model] : shown) {
        Redraw(table);
        Redraw(model);
    }
    return true;
}

bool UpdateReport(const TevIReport_var& report) {
    if (!CheckHandle(report) || FAILED(TevEReportBuild::BuildReport(report, ToInt(BuildMode::KeepLines))))
        return false;
    // Created after the build, so that only the checks made during the refresh bear on the stamp.
    const CheckWatch checks;
    const bool refreshed = RefreshTables(report);
    // The build has stamped the report, but a table that failed or was passed over does not show what was built.
    if (!refreshed || !checks.AllHeld()) SpoilStamp(report);
    // Can be true although the stamp was spoiled: with two tables of which one has no model, the
    // other is refreshed and the update counts as done, but the report no longer passes for up to
    // date.
    return refreshed;
}

}  // namespace

// Only files the report: unlike AddBillOfMaterial, it sets no parent, product or style.
HRESULT TevEDrwReports::AddReport(TevBaseUnknown*, const TevIReport_var& report) {
    TEV_TRACE_SCOPE(g_reportsTrace, "TevEDrwReports::AddReport...\n");
    return Append(IsAnnotationView(this) ? AnnotationViewList(this) : EnsureDrawingList(this), report);
}

HRESULT TevEDrwReports::AddBillOfMaterial(TevBaseUnknown* product, const TevBaseUnknown_var& bom,
                                          const TevUnicodeString& style) {
    TEV_TRACE_SCOPE(g_reportsTrace, kAddBomTrace);
    TEV_REQUIRE_POINTER(product, E_UNEXPECTED);
    return IsAnnotationView(this) ? AddToAnnotationView(this, product, bom, style)
                                  : AddToDrawing(this, product, bom, style);
}

HRESULT TevEDrwReports::AddBillOfMaterial(TevBaseUnknown* product, const TevBaseUnknown_var& bom) {
    TEV_TRACE_SCOPE(g_reportsTrace, kAddBomTrace);
    TEV_REQUIRE_POINTER(product, E_UNEXPECTED);
    return AddToDrawing(this, product, bom, "");
}

HRESULT TevEDrwReports::FindBillOfMaterial(TevBaseUnknown* product, TevIReport_var& bom) {
    TEV_REQUIRE_POINTER(product, E_UNEXPECTED);
    // Cleared before the list is read, so the caller finds null after a failed reading as well as
    // after S_FALSE.
    bom = nullptr;
    TevListValTevBaseUnknown_var entries;
    TEV_RETURN_IF_FAILED(ReadEntries(this, entries));

    // An entry that fails the check is passed over. If several bills of material have the same
    // product, the first in the list is returned.
    for (const TevIReport_var& report : All<TevIReport>(entries)) {
        if (CheckHandle(report) && IsBomOf(report, product)) {
            bom = report;
            return S_OK;
        }
    }
    return S_FALSE;
}

HRESULT TevEDrwReports::ListReports(TevListValTevBaseUnknown_var& reports) {
    reports.RemoveAll();
    TevListValTevBaseUnknown_var entries;
    TEV_RETURN_IF_FAILED(ReadEntries(this, entries));

    for (const auto& report : Each<TevIReport>(entries)) reports.Append(report);
    // S_FALSE sets an empty list apart from a failed reading; SUCCEEDED accepts it, a comparison
    // with S_OK does not.
    return reports.IsEmpty() ? S_FALSE : S_OK;
}

HRESULT TevEDrwReports::RemoveReport(TevBaseUnknown* report) {
    TEV_REQUIRE_POINTER(report, E_INVALIDARG);
    const TevISpecObject_var feature = report;
    TEV_REQUIRE_HANDLE(feature, E_INVALIDARG);
    const Attribute list = ListOf(this);
    // A drawing that never had a report fails here, whereas ReadEntries takes it as empty.
    TEV_REQUIRE_HANDLE(list, E_UNEXPECTED);

    // Locate answers 0 for a report that is not in the list; there is then nothing to remove, and
    // the call still succeeds.
    if (const int position = list.Locate(feature)) TEV_REQUIRE_SUCCEEDED(list.RemoveAt(position), E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEDrwReports::UpdateReports(const TevListValTevBaseUnknown_var& reports) {
    HRESULT result = S_OK;
    for (const auto& report : All<TevIReport>(reports)) {
        // One failure does not stop the rest. The caller learns that some report failed, but not
        // which.
        if (!UpdateReport(report)) result = E_FAIL;
    }
    return result;
}
