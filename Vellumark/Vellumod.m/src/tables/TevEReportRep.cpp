// How a report is shown: its list of tables, its display options, and the operations that edit the tables.
#include "tables/TevEReportRep.h"

#include "base/Attribute.h"
#include "base/Features.h"
#include "base/Items.h"
#include "base/Reports.h"
#include "base/ScopeGuard.h"
#include "base/Traces.h"
#include "feature/TevEvents.h"
#include "tables/TableUpdate.h"
#include "tables/TevEReportTable.h"

namespace {

constexpr const char* kTables = "ListReportTables";
/// The tables that the representation has listed: the list itself drops a table that goes while the report does
/// not listen, as after a reopening. Documents from before it count from the first time that they are asked.
constexpr const char* kTableCount = "ReportTableCount";
constexpr ShortOption kInversion{.name = "Inversion", .storesZero = true};
constexpr ShortOption kDeletedProducts{
    .name = "DeletedProductsOption", .highest = ToInt(DeletedProducts::RemoveKeepingNumbers), .storesZero = true};

/// Runs `edit` on the tables, and stores their ids however it ends.
template <class Edit>
HRESULT EditTables(const TevIReportRep_var& rep, Edit edit) {
    TableChain chain;
    TEV_RETURN_IF_FAILED(chain.Open(rep));
    ScopeGuard storeAnyway([&] { chain.Store(); });
    TEV_RETURN_IF_FAILED(edit(chain));
    TEV_RETURN_IF_FAILED(chain.Store());
    storeAnyway.Dismiss();
    return S_OK;
}

/// An edit that the report's lines call for. Tables that missed it must not read as up to date.
template <class Edit>
HRESULT FollowReport(TevEReportRep* rep, Edit edit) {
    ScopeGuard markStale([rep] {
        if (rep->GetReportTables().Size() > 0) SpoilStamp(FatherOf(rep));
    });
    if (FAILED(EditTables(rep, edit))) return E_UNEXPECTED;
    markStale.Dismiss();
    return S_OK;
}

HRESULT InsertRowOf(const TevIReportRep_var& rep, TableChain& chain, int item) {
    TEV_TRACE_SCOPE(g_repTrace, "TevEReportRep::InsertItem", "Item to insert %d\n", {item});
    CellLinker linker;
    TEV_RETURN_IF_FAILED(linker.Open(rep));
    TEV_REQUIRE(linker.HasLine(item), E_UNEXPECTED);
    TEV_RETURN_IF_FAILED(chain.Insert(item));
    return linker.InitializeRow(chain.Find(item));
}

bool FirstTableShows(TableChain& chain, int item) { return chain.Find(item).table == &chain.Tables().front(); }

/// The position of the table whose range `item` continues; 0 when there is none.
int TableEndingBefore(const TevListValTevBaseUnknown_var& tables, int item) {
    for (int position = 1; position <= tables.Size(); ++position) {
        const TevIReportTable_var table = tables[position];
        int last = 0;
        if (CheckHandle(table) && SUCCEEDED(table->GetLastReportItem(last)) && last + 1 == item) return position;
    }
    return 0;
}

/// The tables listed so far, lost ones included. A count below the list would hide the next loss, so it reads as
/// the list.
int CountedTables(const TevIProperty_var& rep, int listed) {
    return std::max(ReadProperty<int>(rep, kTableCount).value_or(listed), listed);
}

/// Runs `change` on the list of tables with the count moved to `count` ahead of it, and written back should the
/// list refuse, so that neither call can leave the list and its count apart.
template <class Change>
HRESULT ChangeListed(const TevIProperty_var& rep, int counted, int count, Change change) {
    TEV_REQUIRE_SUCCEEDED(WriteProperty(rep, kTableCount, count), E_UNEXPECTED);
    ScopeGuard countBack([&] { Check(SUCCEEDED(WriteProperty(rep, kTableCount, counted))); });
    TEV_RETURN_IF_FAILED(change());
    countBack.Dismiss();
    return S_OK;
}

/// A table shows one report, and once: listed by another, each build of one would take the other's rows; listed
/// twice, no build could tell which of its places holds which items.
bool IsListed(const TevISpecAttrAccess_var& table) {
    TEV_REQUIRE_HANDLE(table, true);
    return !table->ListPointingObjects(TevIReportRep::ClassId(), 0, 0).IsEmpty();
}

}  // namespace

// The list of tables

HRESULT TevEReportRep::GetReport(TevIReport_var& report) { return GetFatherAs(this, report); }

TevListIterator TevEReportRep::GetReportTables() { return IterateAttribute(this, kTables); }

/// Null after a failed check.
TevIReportTable_var TevEReportRep::FirstTable() {
    const Attribute tables(this, kTables);
    TevIReportTable_var first = tables ? tables.Feature(1) : nullptr;
    CheckHandle(first);
    return first;
}

HRESULT TevEReportRep::AddReportTable(TevIReportTable_var table) {
    const TevISpecObject_var feature = table;
    TEV_REQUIRE_HANDLE(feature, E_UNEXPECTED);
    TEV_REQUIRE(!IsListed(feature), E_INVALIDARG);
    const Attribute tables(this, kTables);
    TEV_REQUIRE_HANDLE(tables, E_UNEXPECTED);
    int first = 0;
    TEV_REQUIRE_SUCCEEDED(table->GetFirstReportItem(first), E_UNEXPECTED);
    TevIReport_var report;
    TEV_RETURN_IF_FAILED(GetReport(report));

    const auto listed = tables.Features();
    const int previous = TableEndingBefore(listed, first);
    const bool appended = previous == 0 || previous == listed.Size();
    const int counted = CountedTables(this, listed.Size());
    TEV_RETURN_IF_FAILED(ChangeListed(this, counted, counted + 1, [&] {
        if (!listed.IsEmpty()) TEV_RETURN_IF_FAILED(InheritColumns(table, previous, listed));
        TEV_REQUIRE_SUCCEEDED(appended ? tables.Put(feature) : tables.InsertAt(previous + 1, feature),
                              E_UNEXPECTED);
        return S_OK;
    }));

    // Afresh, or the new table could be deleted unnoticed until the next build.
    const TevIDrwSubscriber_var subscriber = report;
    TEV_REQUIRE_HANDLE(subscriber, E_UNEXPECTED);
    subscriber->Unsubscribe();
    subscriber->Subscribe();
    return S_OK;
}

/// A further table has the columns of the table at `origin` that it was split from, else just the report's.
HRESULT TevEReportRep::InheritColumns(const TevIReportTable_var& table, int origin,
                                      const TevListValTevBaseUnknown_var& listed) {
    const auto drawn = DrawingTableOf(table);
    const auto properties = PropertiesOf(table);
    if (!drawn || !properties) return E_UNEXPECTED;
    int count = 0;
    TEV_REQUIRE_SUCCEEDED(drawn->GetNbColumns(count), E_UNEXPECTED);

    ColumnIds ids;
    bool stored = false;
    if (origin == 1) TEV_RETURN_IF_FAILED(GetColumnIDs(ids));
    if (origin > 1) TEV_RETURN_IF_FAILED(ReadLocalColumnIds(listed[origin], ids, stored));
    if (ids.Size() != count) {
        TevIReport_var report;
        TEV_RETURN_IF_FAILED(GetReport(report));
        TevListValTevUnicodeString titles;
        TEV_RETURN_IF_FAILED(report->GetReportedProperties(ids, titles));
    }
    if (ids.Size() != count) return S_OK;
    TEV_REQUIRE_SUCCEEDED(WriteSequence(properties, TableProperty::kLocalColumnIds, ids), E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEReportRep::RemoveReportTable(TevBaseUnknown* table) {
    TEV_REQUIRE_POINTER(table, E_UNEXPECTED);
    const TevISpecObject_var feature = table;
    TEV_REQUIRE_HANDLE(feature, E_UNEXPECTED);
    const Attribute tables(this, kTables);
    TEV_REQUIRE_HANDLE(tables, E_UNEXPECTED);
    if (tables.Locate(feature) == 0) return S_OK;
    const int listed = tables.Size();
    const int counted = CountedTables(this, listed);
    // Once the list is empty, no table is missing from it any more.
    const int count = listed == 1 ? 0 : counted - 1;
    return ChangeListed(this, counted, count, [&] {
        TEV_REQUIRE_SUCCEEDED(tables.Remove(feature), E_UNEXPECTED);
        return S_OK;
    });
}

bool HasLostTables(const TevIReportRep_var& rep) {
    const TevIProperty_var properties = rep;
    const Attribute tables(rep, kTables);
    if (!properties || !tables) return false;
    const int listed = tables.Size();
    const auto stored = ReadProperty<int>(properties, kTableCount);
    const int counted = CountedTables(properties, listed);
    // Counted from here on when the document had no count, or one that fell behind the list.
    if (stored != counted) Check(SUCCEEDED(WriteProperty(properties, kTableCount, counted)));
    if (counted > listed) return true;
    // Before an older document's first count, only a deletion can have taken its first table out of the list.
    return !stored && listed > 0 && WasMadeToFollow(PropertiesOf(tables.Feature(1)));
}

void KeepAFirstTable(const TevIReportRep_var& rep) {
    const Attribute tables(rep, kTables);
    if (!tables || tables.Size() == 0) return;
    const TevIReportTable_var front = tables.Feature(1);
    const auto properties = PropertiesOf(front);
    if (!WasMadeToFollow(properties)) return;
    ColumnIds ids;
    bool stored = false;
    if (FAILED(ReadLocalColumnIds(front, ids, stored))) return;
    if (!Check(SUCCEEDED(WriteSequence(properties, TableProperty::kColumnIds, ids)))) return;
    // The items before its range have no row until a build gives them one.
    SpoilStamp(FatherOf(rep));
}

// What the first table stores

HRESULT TevEReportRep::GetColumnIDs(TevListValTevUnicodeString& ids) {
    ids.RemoveAll();
    const auto first = FirstTable();
    const auto properties = first ? PropertiesOf(first) : nullptr;
    if (!properties) return E_UNEXPECTED;
    ids = ReadSequence<TevUnicodeString>(properties, TableProperty::kColumnIds);
    return S_OK;
}

HRESULT TevEReportRep::GetColumnID(int column, TevUnicodeString& id) {
    id = "";
    ColumnIds ids;
    TEV_RETURN_IF_FAILED(GetColumnIDs(ids));
    if (column < 1 || column > ids.Size()) return S_FALSE;
    id = ids[column];
    return S_OK;
}

HRESULT TevEReportRep::SetColumnIDs(const TevListValTevUnicodeString& ids) {
    const auto drawn = DrawingTableOf(FirstTable());
    const TevIProperty_var properties = drawn;
    TEV_REQUIRE_HANDLE(properties, E_UNEXPECTED);
    int count = 0;
    TEV_REQUIRE_SUCCEEDED(drawn->GetNbColumns(count), E_UNEXPECTED);
    TEV_REQUIRE(ids.Size() == count, E_INVALIDARG);
    TEV_REQUIRE_SUCCEEDED(WriteSequence(properties, TableProperty::kColumnIds, ids), E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEReportRep::GetRepresentationType(int& type) {
    type = 0;
    const auto first = FirstTable();
    return first ? first->GetRepresentationType(type) : E_UNEXPECTED;
}

HRESULT TevEReportRep::SetRepresentationType(int type) {
    TEV_TRACE_SCOPE(g_repTrace, "TevEReportRep::SetRepresentationType \n");
    TEV_REQUIRE(IsTableRange(type), E_INVALIDARG);
    const auto first = FirstTable();
    return first ? first->SetRepresentationType(type) : E_UNEXPECTED;
}

// Rows

HRESULT TevEReportRep::InsertItem(int item, int) {
    TEV_REQUIRE(IsItem(item), E_INVALIDARG);
    return EditTables(this, [&](TableChain& chain) {
        const TableEditor& first = chain.Tables().front();
        const int highest = first.IsClosed() ? first.RangeEnd() : first.RangeEnd() + 1;
        TEV_REQUIRE(item >= first.RangeStart() && item <= highest, E_INVALIDARG);
        return InsertRowOf(this, chain, item);
    });
}

HRESULT TevEReportRep::RemoveItem(int item) {
    return EditTables(this, [&](TableChain& chain) {
        TEV_REQUIRE(FirstTableShows(chain, item), E_INVALIDARG);
        return chain.Remove(item);
    });
}

HRESULT TevEReportRep::MoveItem(int from, int to) {
    return EditTables(this, [&](TableChain& chain) {
        TEV_REQUIRE(FirstTableShows(chain, from) && FirstTableShows(chain, to), E_UNEXPECTED);
        return chain.Move(from, to);
    });
}

HRESULT TevEReportRep::OnAfterItemInserted(int item) {
    TEV_TRACE_SCOPE(g_repTrace, "TevEAnnBOMReportRepBOMModelListener::OnAfterItemInserted",
                    "Add a new line in the right table according to the itemNumber : %d \n", {item});
    return FollowReport(this, [&](TableChain& chain) { return InsertRowOf(this, chain, item); });
}

HRESULT TevEReportRep::OnAfterItemRemoved(int item) {
    TEV_TRACE_SCOPE(g_repTrace, "PropagateRemoveItemToReportTables::OnAfterItemRemoved",
                    "Remove a line in the right table according to the itemNumber : %d \n", {item});
    return FollowReport(this, [&](TableChain& chain) { return chain.Remove(item); });
}

HRESULT OnAfterItemsRemoved(const TevIReportRep_var& rep, const std::vector<int>& items) {
    auto* own = dynamic_cast<TevEReportRep*>(rep.get());
    TEV_REQUIRE_POINTER(own, E_UNEXPECTED);
    return own->OnAfterItemsRemoved(items);
}

HRESULT TevEReportRep::OnAfterItemsRemoved(const std::vector<int>& items) {
    if (items.empty()) return S_OK;
    return FollowReport(this, [&](TableChain& chain) { return chain.RemoveEach(items); });
}

HRESULT OnAfterAllItemsRemoved(const TevIReportRep_var& rep) {
    auto* own = dynamic_cast<TevEReportRep*>(rep.get());
    TEV_REQUIRE_POINTER(own, E_UNEXPECTED);
    return own->OnAfterAllItemsRemoved();
}

HRESULT TevEReportRep::OnAfterAllItemsRemoved() {
    // A report without tables has no row to take out.
    if (GetReportTables().Size() == 0) return S_OK;
    return FollowReport(this, [](TableChain& chain) { return chain.RemoveAll(); });
}

HRESULT TevEReportRep::PropagateMoveItemToReportTables(int from, int to) {
    TEV_TRACE_SCOPE(g_repTrace, "TevEReportRep::PropagateMoveItemToReportTables",
                    "Move a line in the right table according to the itemNumber : %d \n", {from});
    TEV_REQUIRE(from != to, S_OK);
    return FollowReport(this, [&](TableChain& chain) { return chain.Move(from, to); });
}

// Updates

HRESULT TevEReportRep::Update(TevIDrwTableModel* model, int) {
    TEV_TRACE_SCOPE(g_repTrace, "TevEReportRep::Update => Update all the tables representing the Report\n");
    TEV_REQUIRE_POINTER(model, E_UNEXPECTED);
    return FollowReport(this, [&](TableChain& chain) {
        const auto isGiven = [model](const TableEditor& table) { return table.Drawn().equal_to(model); };
        if (std::ranges::none_of(chain.Tables(), isGiven)) return S_OK;
        CellLinker linker;
        TEV_RETURN_IF_FAILED(linker.Open(this));
        return UpdateTables(chain, linker);
    });
}

HRESULT TevEReportRep::UpdateColumns() {
    return FollowReport(this, [&](TableChain& chain) {
        CellLinker linker;
        TEV_RETURN_IF_FAILED(linker.Open(this));
        return UpdateColumnsOf(chain, linker);
    });
}

HRESULT TevEReportRep::ApplyColumnWidths() {
    TevIReport_var report;
    TEV_RETURN_IF_FAILED(GetReport(report));
    return EditTables(this, [&](TableChain& chain) { return ApplyWidthsOf(report, chain); });
}

HRESULT TevEReportRep::RefreshCellParmLinks() { return EditTables(this, RefreshLinksOf); }

// Options and labels

HRESULT TevEReportRep::GetInversion(int& inverted) { return kInversion.Read(this, inverted); }
HRESULT TevEReportRep::SetInversion(int inverted) { return kInversion.Write(this, inverted); }

HRESULT TevEReportRep::GetDeletedProductsOption(int& option) { return kDeletedProducts.Read(this, option); }

HRESULT TevEReportRep::SetDeletedProductsOption(int option) {
    const TevISpecObject_var feature = this;
    TEV_REQUIRE_HANDLE(feature, E_UNEXPECTED);
    const HRESULT stored = kDeletedProducts.Store(this, option);
    if (stored != S_OK) return FAILED(stored) ? stored : S_OK;
    feature->SetUpToDate(false);
    return DeletedProducts{option} == DeletedProducts::RemoveKeepingNumbers ? ResetLegacyNumberKeeping(this) : S_OK;
}

HRESULT TevEReportRep::SetReportNoMaterialLabel(const TevUnicodeString& label) {
    TevIReport_var report;
    GetReport(report);
    TEV_REQUIRE_SUCCEEDED(report->SetNoMaterialLabel(label), E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEReportRep::SetReportNoValueSymbol(const TevUnicodeString& symbol) {
    TevIReport_var report;
    GetReport(report);
    TEV_REQUIRE_SUCCEEDED(report->SetNoValueSymbol(symbol), E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEReportRep::SetNoValueLabel(TevUnicodeString label) {
    noValueLabel_ = std::move(label);
    return S_OK;
}

HRESULT TevEReportRep::SetNoMaterialLabel(TevUnicodeString label) {
    noMaterialLabel_ = std::move(label);
    return S_OK;
}

HRESULT TevEReportRep::SetType(unsigned char type) {
    type_ = type;
    return S_OK;
}

HRESULT TevEReportRep::GetType(unsigned char& type) {
    type = type_;
    return S_OK;
}
