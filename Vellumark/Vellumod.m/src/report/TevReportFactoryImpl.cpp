// Makes the features of reports in the document of a view, up to a complete bill of material with its table.
#include "report/TevReportFactoryImpl.h"

#include "TevDftReportServices.h"
#include "TevEReportBuild.h"
#include "TevIDftBOM.h"
#include "TevIReport.h"
#include "TevIReportRep.h"
#include "TevIReports.h"
#include "base/Attribute.h"
#include "base/Drafting.h"
#include "base/Features.h"
#include "base/Reports.h"
#include "base/ScopeGuard.h"
#include "base/Stored.h"
#include "base/Traces.h"
#include "drafting/TevStyle.h"
#include "drafting/TevUpdate.h"
#include "feature/TevEvents.h"
#include "product/TevComponents.h"
#include "report/AnnotationSupport.h"

namespace {

struct Columns {
    TevListValTevUnicodeString ids, titles;
    TevRawColldouble widths;
};

/// Deletes a feature that could not be completed.
HRESULT Discard(TevISpecObject_var& feature) {
    TevDibProtectedServices::DeleteSpecAndConnection(std::exchange(feature, nullptr));
    return E_UNEXPECTED;
}

/// Null for no table.
TevBaseUnknown_var DrawingTableOrNull(const TevIReportTable_var& table) {
    TevIDrwTableModel_var model;
    if (table) table->GetTableModel(model);
    return model;
}

HRESULT StampWithVersion(TevISpecObject_var& feature, const char* failure) {
    return CheckWithMessage(TevDftReportServices::AddDftReportVersion(feature) == S_OK, failure) ? S_OK
                                                                                                 : Discard(feature);
}

void InitializeHeader(const TevIReport_var& report, const TevIDrwTable_var& table, const Columns& columns,
                      int column) {
    table->SetColumnWidth(static_cast<float>(columns.widths[column]), column, 1);
    TevIKveParm_var title;
    TEV_REQUIRE_OK(report->GetPropertyTitle(columns.ids[column], title, columns.titles[column]));
    TEV_TRACE(g_factoryTrace, "%sColumn %d: Property=<%s> Title=<%s> Width=%g\n", column, columns.ids[column],
              title->GetValueText(), columns.widths[column]);

    const auto cell = CellOf<TevIDrwText>(table, 1, column);
    TEV_REQUIRE_POINTER(cell);
    cell->InsertParameter(0, title, "");
}

HRESULT BuildAndFill(const TevIReport_var& report, const TevIReportRep_var& rep,
                     const TevIDrwTableModel_var& model) {
    const TevIDrwTableModelEventsManager_var events = model;
    TEV_REQUIRE_HANDLE(events, E_UNEXPECTED);
    events->ActivateEvents(false);
    const ScopeGuard eventsOn([&events] { events->ActivateEvents(true); });

    TEV_REQUIRE_SUCCEEDED(TevEReportBuild::BuildReport(report, ToInt(BuildMode::KeepLines)), E_UNEXPECTED);
    rep->Update(model.get(), 0);
    return S_OK;
}

HRESULT Present(const TevISpecObject_var& table) {
    TEV_REQUIRE_HANDLE(table, E_UNEXPECTED);
    table->Update(nullptr);
    TevDftStyleToolbox::ApplyStyle(table, "Table", "", 0, 0, "");
    Redraw(table);
    return S_OK;
}

/// Deletes a table that could not be completed. Its report may list it already and listen to it: taken off the list
/// while the report does not listen, it goes without being heard as the drafter's deletion of one of its tables.
void DiscardUnfinishedTable(const TevIReportRep_var& rep, const TevIReport_var& report,
                            const TevIDrwTable_var& drawingTable, const TevISpecObject_var& feature) {
    const TevIDrwSubscriber_var subscriber = report;
    if (subscriber) subscriber->Unsubscribe();
    if (rep && feature) Check(SUCCEEDED(rep->RemoveReportTable(feature.get())));
    DiscardAll({drawingTable, feature});
    if (subscriber) subscriber->Subscribe();
}

void AnnounceToGatherer(const TevBaseUnknown_var& bom) {
    TevBaseUnknown_var component;
    TevPLMComponentInterfacesServices::GetPLMComponentOf(bom, component);
    if (const TevIDibUpdateStatusGatherer_var gatherer = component) gatherer->NotifyAtom(bom);
}

}  // namespace

HRESULT TevReportFactoryImpl::InstantiateFeature(const char* lateType, TevISpecObject_var& feature,
                                                 const char* catalog) {
    TevIContainer_var container;
    if (!TevIMBDView_var(this)) {
        container = ContainerOf(this);
    } else if (const TevIDifApplicativeContAccess_var access = this) {
        container = access->GetApplicativeContainer();
    }
    feature = Instantiate(container, lateType, catalog);
    if (feature) return S_OK;
    FailCheck((TevString("Failed to create a new ") + lateType + " instance").c_str());
    return E_UNEXPECTED;
}

/// Deletes the owner when the component cannot be made, and both when the owner cannot hold it.
HRESULT TevReportFactoryImpl::AddComponent(TevISpecObject_var& owner, const char* attributeName, Creation create) {
    TevISpecObject_var component;
    if (FAILED((this->*create)(component))) return Discard(owner);
    const Attribute attribute(owner, attributeName);
    if (CheckHandle(attribute) && Check(SUCCEEDED(attribute.Put(component)))) return S_OK;
    Discard(component);
    return Discard(owner);
}

HRESULT TevReportFactoryImpl::CreateReport(TevISpecObject_var& report) {
    return InstantiateFeature("Report", report, Catalog::kReports);
}

HRESULT TevReportFactoryImpl::CreateReportRep(TevISpecObject_var& rep) {
    return InstantiateFeature("ReportRep", rep, Catalog::kReports);
}

HRESULT TevReportFactoryImpl::CreateNumbering(TevISpecObject_var& numbering) {
    TEV_RETURN_IF_FAILED(InstantiateFeature("Numbering", numbering, Catalog::kReports));
    return AddComponent(numbering, "NumberingRep", &TevReportFactoryImpl::CreateNumberingRep);
}

HRESULT TevReportFactoryImpl::CreateNumberingRep(TevISpecObject_var& numberingRep) {
    return InstantiateFeature("NumberingRep", numberingRep, Catalog::kReports);
}

HRESULT TevReportFactoryImpl::CreateBalloonsRep(TevISpecObject_var& balloonsRep) {
    TEV_RETURN_IF_FAILED(InstantiateFeature("BalloonsRep", balloonsRep, Catalog::kBalloons));
    return StampWithVersion(balloonsRep, "Failed to add version number on new BalloonsRep instance");
}

HRESULT TevReportFactoryImpl::CreateBalloonLine(TevISpecObject_var& balloonLine) {
    return InstantiateFeature("BalloonLine", balloonLine, Catalog::kBalloons);
}

HRESULT TevReportFactoryImpl::CreateTPSReportSupport(TevBaseUnknown_var source, const TevBaseUnknown_var& support,
                                                     TevBaseUnknown*& annotation) {
    return CreateAnnotationSupport(source, support, annotation);
}

HRESULT TevReportFactoryImpl::CreateBOM(const double position[2], TevBaseUnknown* product,
                                        TevIReportTable_var& table, TevIDftBOM_var& bom,
                                        const TevUnicodeString& style, int bomType, unsigned char setBomType) {
    TEV_REQUIRE_POINTER(product, E_INVALIDARG);
    TEV_REQUIRE(IsPlace(position), E_INVALIDARG);
    TEV_TRACE_SCOPE(g_factoryTrace, "TevReportFactoryImpl::CreateBOM", "Creating BOM of Product Name=%s @=%x\n",
                    {__TevDbiAliasName(product), product->GetImpl()});
    TevIReports_var holder;
    TevDftReportServices::GetReportsFromView(this, holder);
    TEV_REQUIRE_HANDLE(holder, E_UNEXPECTED);

    TevISpecObject_var feature;
    TEV_RETURN_IF_FAILED(InstantiateFeature("BOM", feature, Catalog::kReports));
    // Until it has its table, a drafter could neither see it nor delete it, and a retry would add another.
    table = nullptr;
    ScopeGuard discard([&feature, &table] { DiscardAll({DrawingTableOrNull(table), feature}); });
    TEV_RETURN_IF_FAILED(AddComponent(feature, Stored::kRep, &TevReportFactoryImpl::CreateReportRep));
    TEV_RETURN_IF_FAILED(AddComponent(feature, Stored::kNumbering, &TevReportFactoryImpl::CreateNumbering));

    bom = feature;
    TEV_REQUIRE_HANDLE(bom, E_UNEXPECTED);
    TEV_REQUIRE_OK(holder->AddBillOfMaterial(product, bom, style), E_UNEXPECTED);
    if (setBomType == 1) TEV_REQUIRE_OK(bom->SetBOMType(bomType), E_UNEXPECTED);
    TEV_RETURN_IF_FAILED(StampWithVersion(feature, "Failed to add version number on new BOM instance"));
    TEV_TRACE(g_factoryTrace, "%sNew instance of BOM created Name=%s @=%x\n", __TevDbiAliasName(bom),
              bom.Identity());

    // A table whose first build failed is still one that the next build fills.
    if (FAILED(CreateReportTable(position, feature, table))) SpoilStamp(feature);
    TEV_REQUIRE_HANDLE(table, E_UNEXPECTED);

    const TevIDrwSubscriber_var subscriber = bom;
    TEV_REQUIRE_HANDLE(subscriber, E_UNEXPECTED);
    subscriber->Subscribe();
    AnnounceToGatherer(bom);
    discard.Dismiss();
    return S_OK;
}

/// A table of one row, for the titles; null on failure.
TevIDrwTable_var TevReportFactoryImpl::CreateDrawingTable(const double position[2], int columns) {
    const TevListValTevUnicodeString texts(columns, "");
    TevIDrwTable_var table;
    if (const TevIDftAnnotationFactory_var sheetView = this) {
        sheetView->CreateTable(position, 1, columns, texts, table);
    } else if (const TevIAnnTableFactory_var annotationView = this) {
        annotationView->CreateTable(position, 1, columns, texts, table);
    }
    return table;
}

HRESULT TevReportFactoryImpl::CreateReportTable(const double position[2], TevIReport_var report,
                                                TevIReportTable_var& table) {
    TEV_TRACE_SCOPE(g_factoryTrace, "DraftCatalogRootCont::CreateReportTable...\n");
    TEV_REQUIRE(IsPlace(position), E_INVALIDARG);
    TEV_REQUIRE_HANDLE(report, E_UNEXPECTED);
    Columns columns;
    report->GetReportedProperties(columns.ids, columns.titles);
    const int count = columns.titles.Size();
    TEV_REQUIRE(count >= 1 && columns.ids.Size() == count, E_UNEXPECTED);
    report->GetWidths(columns.widths);
    TEV_REQUIRE(columns.widths.Size() == count, E_UNEXPECTED);

    const TevIReportRep_var rep = RepOf(report);
    const TevIDrwTable_var drawingTable = CreateDrawingTable(position, count);
    TevISpecObject_var feature;
    // A table that cannot show the report would only stand in the drafter's way.
    ScopeGuard discard([&] { DiscardUnfinishedTable(rep, report, drawingTable, feature); });
    const TevIDrwTableModel_var model = drawingTable;
    TEV_REQUIRE_HANDLE(model, E_UNEXPECTED);
    TEV_RETURN_IF_FAILED(InstantiateFeature("ReportTable", feature, Catalog::kReports));
    const TevIAnnTableAppExtension_var hooks = feature;
    TEV_REQUIRE_HANDLE(hooks, E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(model->SetAppExtension(hooks), E_UNEXPECTED);
    TEV_TRACE(g_factoryTrace, "%sNew instance of table created Name=%s @=%x\n", __TevDbiAliasName(model),
              model.Identity());
    TEV_TRACE(g_factoryTrace, "%sInitializing new table with column widths and column headers\n");

    if (!rep) return E_UNEXPECTED;
    int inverted = 0;
    rep->GetInversion(inverted);
    if (inverted) drawingTable->Invert(TevIDrwTable::kInvertRows);
    for (int column = 1; column <= count; ++column) InitializeHeader(report, drawingTable, columns, column);

    // No build could ever fill a table that lacks one of these.
    const TevIReportTable_var made = feature;
    TEV_REQUIRE_HANDLE(made, E_UNEXPECTED);
    TEV_RETURN_IF_FAILED(made->Initialize(rep, 0, 0));
    // The ids are those of the first table, which by now may have other columns than a further one.
    if (rep->GetReportTables().Size() <= 1) TEV_RETURN_IF_FAILED(rep->SetColumnIDs(columns.ids));
    TEV_RETURN_IF_FAILED(made->SetRowIDs({kTitleRowId}));
    table = made;
    discard.Dismiss();

    TEV_TRACE(g_factoryTrace, "%sUpdating the table...\n");
    TEV_RETURN_IF_FAILED(BuildAndFill(report, rep, model));
    return Present(model);
}
