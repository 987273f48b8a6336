// Places knowledge design tables in a view, and keeps the view's list of them.
#include "TevDftDesignTable.m/src/TevDftDesignTableFactoryImpl.h"

#include "TevDftDesignTable.m/src/DesignTableAttributes.h"
#include "TevDftDesignTable.m/src/DesignTableColumns.h"
#include "TevDftDesignTable.m/src/TevEDesignTableFeatUpdateObservable.h"
#include "TevIDesignTableAppExtn.h"
#include "TevIDesignTableAppExtnNavig.h"
#include "base/Drafting.h"
#include "base/Features.h"

namespace {

// Creates design tables in a view and keeps them in a list attribute on the view's elements
// feature. CreateDesignTable reads the knowledge table first, then instantiates the features,
// makes and fills the drawing table, and finally lists, links and subscribes the result. The later
// steps rely on the earlier ones: titles are taken from headers already filled in, and the stamp
// from a feature that already has its links.
constexpr const char* kViewList = "DesignTableList";
constexpr int kViewListFacet = 1;

/// The feature that carries the view's list.
TevISpecObject_var ElementsOf(const TevIView_var& view) { return view ? view->GetElementsFeature() : nullptr; }

// The features behind one drawing table. LinkToDrawingTable ties them together: the design table
// holds navig, navig lists the extension, and the extension points back to navig.
struct DesignTableFeatures {
    TevIDftDesignTable_var designTable;
    TevIDesignTableAppExtnNavig_var navig;
    TevIDesignTableAppExtn_var extension;
};

// Each handle is checked at once, as it is null both when nothing was made and when the new
// feature lacks the interface. After a failure `made` may be partly filled.
HRESULT InstantiateFeatures(const TevIContainer_var& container, DesignTableFeatures& made) {
    made.designTable = Instantiate(container, "DesignTableFeat", Catalog::kDesignTables);
    TEV_REQUIRE_HANDLE(made.designTable, E_UNEXPECTED);
    made.navig = Instantiate(container, "DesignTableAppExtnNavig", Catalog::kDesignTables);
    TEV_REQUIRE_HANDLE(made.navig, E_UNEXPECTED);
    made.extension = Instantiate(container, "DesignTableAppExtn", Catalog::kDesignTables);
    TEV_REQUIRE_HANDLE(made.extension, E_UNEXPECTED);
    return S_OK;
}

HRESULT CreateFilledTable(const TevIDftAnnotationFactory_var& view, const double position[2],
                          const DesignTableContent& content, TevIDrwTable_var& table) {
    const int columns = content.ColumnCount();
    // The table starts with the header row alone and FitRows appends the rest: content of 5 rows
    // adds 4. Whether a table was made is judged by the handle.
    view->CreateTable(position, 1, columns, TevListValTevUnicodeString(columns, ""), table);
    TEV_REQUIRE_HANDLE(table, E_UNEXPECTED);
    TEV_RETURN_IF_FAILED(content.FitRows(table));
    return content.Fill(table);
}

/// The stamp makes a change that comes before the host's first question count as one.
HRESULT LinkToKnowledge(const TevIDftDesignTable_var& designTable, const TevIDesignTable_var& knowledgeTable,
                        const DesignTableContent& content) {
    TEV_REQUIRE_SUCCEEDED(designTable->SetDesignTable(knowledgeTable), E_UNEXPECTED);
    TEV_RETURN_IF_FAILED(designTable->SetParameters(content.Links()));

    TevUnicodeString stamp;
    // Computed after both links are stored, so that the stamp describes the feature as linked.
    TevEDesignTableFeatUpdateObservable::ComputeStamp(designTable, stamp);
    return StoreStamp(designTable, stamp);
}

// The order matters: AddAppExtn looks for the design table as the father of navig, so navig must
// be stored in the design table before it is called.
HRESULT LinkToDrawingTable(const DesignTableFeatures& features, const TevIDrwTableModel_var& model) {
    TEV_REQUIRE_SUCCEEDED(features.designTable->SetNavig(features.navig), E_UNEXPECTED);
    TEV_RETURN_IF_FAILED(features.navig->AddAppExtn(features.extension));
    TEV_REQUIRE_SUCCEEDED(features.extension->SetNavig(features.navig), E_UNEXPECTED);

    TEV_REQUIRE_HANDLE(model, E_UNEXPECTED);
    const TevIAnnTableAppExtension_var hooks = features.extension;
    TEV_REQUIRE_HANDLE(hooks, E_UNEXPECTED);
    // From here on the extension can lead back to its drawing table, since GetTable looks for the
    // table as the father of these hooks.
    TEV_REQUIRE_SUCCEEDED(model->SetAppExtension(hooks), E_UNEXPECTED);
    return S_OK;
}

// Callers pass other interfaces of the same objects, so a null handle here means that the object
// does not offer the one needed.
HRESULT UpdateWithView(const TevIDrwUpdateListener_var& view, const TevISpecObject_var& designTable) {
    TEV_REQUIRE_HANDLE(designTable, E_UNEXPECTED);
    TEV_REQUIRE_HANDLE(view, E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(TevDrwUpdateToolbox::AddDependency(view, designTable), E_UNEXPECTED);
    return S_OK;
}

}  // namespace

HRESULT TevDftDesignTableFactoryImpl::CreateDesignTable(TevIDesignTable_var knowledgeTable,
                                                        const double position[2],
                                                        TevIDftDesignTable_var& designTable) {
    TEV_REQUIRE_HANDLE(knowledgeTable, E_INVALIDARG);
    TEV_REQUIRE(IsPlace(position), E_INVALIDARG);
    const TevListValTevUnicodeString columnNames = knowledgeTable->GetColumnNames();
    // A knowledge table without columns ends here, with no failed check and before any feature or
    // table is made.
    if (columnNames.IsEmpty()) return E_FAIL;
    DesignTableContent content;
    TEV_RETURN_IF_FAILED(content.Read(knowledgeTable, columnNames));

    DesignTableFeatures features;
    TEV_RETURN_IF_FAILED(InstantiateFeatures(ContainerOf(this), features));
    TevIDrwTable_var table;
    TEV_RETURN_IF_FAILED(CreateFilledTable(this, position, content, table));
    // Set before the remaining steps, so the caller holds the feature even when one of them fails.
    designTable = features.designTable;

    TEV_REQUIRE_SUCCEEDED(AddDesignTable(designTable), E_UNEXPECTED);
    TEV_RETURN_IF_FAILED(LinkToKnowledge(designTable, knowledgeTable, content));
    // Here the count covers the whole table, which was created with exactly these columns; the
    // drafter has inserted none yet.
    TEV_RETURN_IF_FAILED(StoreTitles(table, content.ColumnCount()));
    TEV_RETURN_IF_FAILED(MarkParameterColumns(table, content.ColumnCount()));
    TEV_RETURN_IF_FAILED(LinkToDrawingTable(features, table));
    TEV_RETURN_IF_FAILED(UpdateWithView(this, designTable));
    Redraw(table);
    return S_OK;
}

HRESULT TevDftDesignTableFactoryImpl::AddDesignTable(TevIDftDesignTable_var designTable) {
    TEV_REQUIRE_HANDLE(designTable, E_INVALIDARG);
    // The first design table of a view comes before there is a list, so the list is ensured here,
    // where the other methods only look it up.
    const auto list = Attribute::EnsureList(ElementsOf(this), kViewList, AttributeKind::Component, kViewListFacet);
    TEV_REQUIRE_HANDLE(list, E_UNEXPECTED);
    const TevISpecObject_var feature = designTable;
    TEV_REQUIRE_HANDLE(feature, E_UNEXPECTED);
    return list.Put(feature);
}

// Appends to the caller's list without emptying it. An entry that is not a design table stops the
// walk with E_UNEXPECTED, and the entries before it stay appended.
HRESULT TevDftDesignTableFactoryImpl::GetDesignTables(TevListValTevBaseUnknown_var& designTables) {
    return WithAttribute(ElementsOf(this), kViewList, E_FAIL, [&](const Attribute& list) {
        for (const auto& designTable : All<TevIDftDesignTable>(list.Features())) {
            TEV_REQUIRE_HANDLE(designTable, E_UNEXPECTED);
            designTables.Append(designTable);
        }
        return S_OK;
    });
}

HRESULT TevDftDesignTableFactoryImpl::RemoveDesignTable(TevIDftDesignTable_var designTable) {
    const TevISpecObject_var feature = designTable;
    TEV_REQUIRE_HANDLE(feature, E_UNEXPECTED);
    return WithAttribute(ElementsOf(this), kViewList, E_FAIL, [&](const Attribute& list) {
        const int position = list.Locate(feature);
        // Positions count from 1, so 0 means that the table is not listed. S_FALSE still passes
        // SUCCEEDED, which makes removing a table twice harmless to callers that test for failure.
        return position == 0 ? S_FALSE : list.RemoveAt(position);
    });
}
