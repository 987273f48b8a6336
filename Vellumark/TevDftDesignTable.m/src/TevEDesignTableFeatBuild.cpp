// Brings a drawing table in step with its knowledge design table.
#include "TevEDesignTableFeatBuild.h"

#include "TevDftDesignTable.m/src/DesignTableAttributes.h"
#include "TevDftDesignTable.m/src/DesignTableColumns.h"
#include "TevDftDesignTable.m/src/TevEDesignTableFeatUpdateObservable.h"
#include "TevIDesignTableAppExtn.h"
#include "TevIDesignTableAppExtnNavig.h"
#include "base/Drafting.h"
#include "base/Features.h"
#include "base/ScopeGuard.h"
#include "feature/TevEvents.h"

namespace {

/// The drawing table that was added last; S_FALSE when there is none.
HRESULT FindDrawingTable(const TevIDftDesignTable_var& designTable, TevIDrwTableModel_var& model) {
    TevIDesignTableAppExtnNavig_var navig;
    designTable->GetNavig(navig);
    TEV_REQUIRE_HANDLE(navig, E_UNEXPECTED);
    TevListValTevBaseUnknown_var extensions;
    TEV_RETURN_IF_FAILED(ReadAppExtensions(navig, extensions));

    for (const auto& extension : All<TevIDesignTableAppExtn>(extensions)) extension->GetTable(model);
    return extensions.IsEmpty() ? S_FALSE : S_OK;
}

/// Links that cannot be replaced would mislead the next build about the columns. The titles name the links in
/// their order: without them the next build goes by the headers, with those of another order it would give each
/// column another parameter's formatting.
HRESULT StoreLinks(const TevIDftDesignTable_var& designTable, const TevIDrwTable_var& table,
                   const TevListValTevBaseUnknown_var& links) {
    // Titles that the host keeps still agree with the links once written again after them.
    Check(SUCCEEDED(ForgetTitles(table)));
    TEV_REQUIRE_SUCCEEDED(designTable->ClearParameters(), E_UNEXPECTED);
    TEV_RETURN_IF_FAILED(designTable->SetParameters(links));
    TEV_RETURN_IF_FAILED(StoreTitles(table, links.Size()));
    // A table of a document that kept no marks gets them once its columns are known.
    return MarkParameterColumns(table, links.Size());
}

}  // namespace

TevEDesignTableFeatBuild::TevEDesignTableFeatBuild() = default;
TevEDesignTableFeatBuild::TevEDesignTableFeatBuild(const TevEDesignTableFeatBuild&) = default;
TevEDesignTableFeatBuild& TevEDesignTableFeatBuild::operator=(const TevEDesignTableFeatBuild&) = default;
TevEDesignTableFeatBuild::~TevEDesignTableFeatBuild() = default;

TevMetaClass* TevEDesignTableFeatBuild::MetaObject() { return TevClass::MetaObject(); }
const IID& TevEDesignTableFeatBuild::ClassId() { return TevClass::ClassId(); }
const char* TevEDesignTableFeatBuild::ClassName() { return TevClass::ClassName(); }
TevBaseUnknown* TevEDesignTableFeatBuild::CreateItself() { return TevClass::CreateItself(); }
TevMetaClass* TevEDesignTableFeatBuild::GetMetaObject() const { return MetaObject(); }

HRESULT TevEDesignTableFeatBuild::Build() {
    const TevIDftDesignTable_var designTable = this;
    TEV_REQUIRE_HANDLE(designTable, E_UNEXPECTED);

    ScopeGuard unfinished([&] { SpoilStamp(designTable); });
    BuildDesignTableFeat(designTable, 0);
    TEV_RETURN_IF_FAILED(UpdateTable(designTable));
    // A reopened document has dropped the subscription, and deleting the drawing table must still be heard.
    if (const TevIDrwSubscriber_var subscriber = designTable) subscriber->Subscribe();
    unfinished.Dismiss();
    return S_OK;
}

HRESULT TevEDesignTableFeatBuild::BuildDesignTableFeat(TevIDftDesignTable_var designTable, int) {
    if (!TevIDrwUpdateObservable_var(designTable)) return S_OK;
    TevUnicodeString stamp;
    TevEDesignTableFeatUpdateObservable::ComputeStamp(designTable, stamp);
    return StoreStamp(designTable, stamp);
}

HRESULT TevEDesignTableFeatBuild::UpdateTable(const TevIDftDesignTable_var& designTable) {
    TevIDrwTableModel_var model;
    if (const HRESULT found = FindDrawingTable(designTable, model); found != S_OK) return found;

    TevIDesignTable_var knowledgeTable;
    designTable->GetDesignTable(knowledgeTable);
    // The link may have resolved for the stamp; the table must not pass for a copy of what it did not get.
    if (!knowledgeTable) return StoreStamp(designTable, "");
    const TevListValTevUnicodeString columnNames = knowledgeTable->GetColumnNames();
    if (columnNames.IsEmpty()) return S_FALSE;

    DesignTableContent content;
    TEV_RETURN_IF_FAILED(content.Read(knowledgeTable, columnNames));
    TevListValTevBaseUnknown_var links;
    TEV_REQUIRE_SUCCEEDED(designTable->GetParameters(links), E_UNEXPECTED);
    const TevIDrwTable_var table = model;
    TEV_REQUIRE_HANDLE(table, E_UNEXPECTED);

    const ScopeGuard redraw([&] { Redraw(table); });
    TEV_RETURN_IF_FAILED(UpdateRows(table, content));
    const TevListValTevBaseUnknown_var stored = links;
    bool storing = false;
    // The next build starts from the columns as they now stand, also after a failure or a host error on the way,
    // and links that the host failed to write whole are written once more. Links that the columns have not yet
    // changed keep the titles they had: they may not stand for the table's first columns, whose headers the
    // titles would take.
    ScopeGuard storeWhatChanged([&] {
        if (storing || links != stored) StoreLinks(designTable, table, links);
    });
    TEV_RETURN_IF_FAILED(UpdateColumns(table, content, links));
    designTable->SetDesignTable(knowledgeTable);
    storing = true;
    TEV_RETURN_IF_FAILED(StoreLinks(designTable, table, links));
    storeWhatChanged.Dismiss();
    return S_OK;
}

HRESULT TevEDesignTableFeatBuild::UpdateRows(const TevIDrwTable_var& table, const DesignTableContent& content) {
    return content.FitRows(table);
}

HRESULT TevEDesignTableFeatBuild::UpdateColumns(const TevIDrwTable_var& table, const DesignTableContent& content,
                                                TevListValTevBaseUnknown_var& links) {
    TEV_RETURN_IF_FAILED(DesignTableColumns(table, content, links).Arrange());
    return content.Fill(table);
}
