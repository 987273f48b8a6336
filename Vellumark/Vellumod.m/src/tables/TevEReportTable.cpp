// Which items a drawing table shows, and in which rows.
#include "tables/TevEReportTable.h"

#include "TevIReport.h"
#include "TevIReportRep.h"
#include "base/Attribute.h"
#include "base/Drafting.h"
#include "base/Features.h"
#include "base/Traces.h"
#include "drafting/TevTable.h"
#include "tables/IdsFromCells.h"
#include "tables/TableProperties.h"

using namespace TableProperty;

// The ids, the range and its type are all kept on the drawing table's model, not on this
// extension. Null when the table, its model or the model's properties cannot be had, so callers
// test the result.
TevIProperty_var PropertiesOf(const TevIReportTable_var& table) {
    TEV_REQUIRE_HANDLE(table, nullptr);
    TevIDrwTableModel_var model;
    if (FAILED(table->GetTableModel(model))) return nullptr;
    TevIProperty_var properties = model;
    CheckHandle(properties);
    return properties;
}

// Moves the items of `holder`'s row ids and the range of `table` by the same amount: with delta 2,
// the ids 3, 4, 5 become 5, 6, 7 and the range 3 to 5 becomes 5 to 7. The holder need not be the
// table's own model.
HRESULT ShiftRowIdsAndRange(const TevIProperty_var& holder, const TevIReportTable_var& table, int delta) {
    TEV_REQUIRE_HANDLE(holder, E_UNEXPECTED);
    TEV_REQUIRE_HANDLE(table, E_UNEXPECTED);
    int first = 0;
    int last = 0;
    TEV_RETURN_IF_FAILED(table->GetFirstReportItem(first));
    TEV_RETURN_IF_FAILED(table->GetLastReportItem(last));
    TEV_REQUIRE(first <= last, E_UNEXPECTED);

    auto ids = ReadSequence<int>(holder, kRowIds);
    // Left before the range is touched, so a range never moves without ids to go with it.
    if (ids.IsEmpty()) return S_FALSE;
    for (int& id : ids) {
        // Ids that stand for no item, as those of title or user rows, must keep their value to be
        // recognised later.
        if (IsItem(id)) id += delta;
    }
    TEV_REQUIRE_SUCCEEDED(WriteSequence(holder, kRowIds, ids), E_UNEXPECTED);
    if (last == 0) return S_OK;  // The empty range stays empty.
    TEV_RETURN_IF_FAILED(table->SetFirstReportItem(first + delta));
    return table->SetLastReportItem(last + delta);
}

// The report's column ids are written to the first table, while a further one gets local column
// ids. Row ids without the report's column ids therefore tell a table that was built as a further
// one.
bool WasMadeToFollow(const TevIProperty_var& table) {
    return table && ReadSequence<TevUnicodeString>(table, kColumnIds).IsEmpty() &&
           !ReadSequence<int>(table, kRowIds).IsEmpty();
}

// `added` is the number of drawn columns that the ids do not cover yet: four ids and one added fit
// five columns. Empty or ill-fitting ids are replaced by those read from the cells, and `stored`
// tells the caller which kind it got.
HRESULT FitColumnIds(const TevIReportTable_var& table, int added, ColumnIds& ids, bool& stored) {
    const auto drawn = DrawingTableOf(table);
    if (!drawn) return E_UNEXPECTED;
    int columns = 0;
    TEV_REQUIRE_SUCCEEDED(drawn->GetNbColumns(columns), E_UNEXPECTED);
    stored = !ids.IsEmpty() && ids.Size() + added == columns;
    return stored ? S_OK : ColumnIdsFromCells(table, ids);
}

HRESULT ReadLocalColumnIds(const TevIReportTable_var& table, ColumnIds& ids, bool& stored, int added) {
    const auto properties = PropertiesOf(table);
    if (!properties) return E_UNEXPECTED;
    ids = ReadSequence<TevUnicodeString>(properties, kLocalColumnIds);
    return FitColumnIds(table, added, ids, stored);
}

namespace {

/// What it takes to go between the stored order of the rows and the drawn one.
struct Rows {
    TevIProperty_var properties;
    // The rows as drawn now, which differ from the number of stored ids between a change to the
    // drawing and the matching edit of the ids.
    int count = 0;
    int inversion = 0;

    HRESULT Read(TevIReportTable& table) {
        TevIDrwTableModel_var model;
        TEV_RETURN_IF_FAILED(table.GetTableModel(model));
        TEV_REQUIRE_SUCCEEDED(model->GetSize(count, TevIDrwTableModel::kRows, 0), E_UNEXPECTED);
        TevIReportRep_var rep;
        TEV_RETURN_IF_FAILED(table.GetReportRep(rep));
        TEV_RETURN_IF_FAILED(rep->GetInversion(inversion));
        properties = model;
        TEV_REQUIRE_HANDLE(properties, E_UNEXPECTED);
        return S_OK;
    }

    TevRawCollint StoredIds() const { return ReadSequence<int>(properties, kRowIds); }

    // Both conversions are their own inverse.
    int Convert(int row) const { return inversion ? count - row + 1 : row; }
    // Agrees with the conversion of a single row when there is one id for each row: with five of
    // both, stored position 2 is drawn row 4 either way.
    TevRawCollint Convert(TevRawCollint ids) const {
        if (inversion) std::ranges::reverse(ids);
        return ids;
    }
};

}  // namespace

// Gives the ids in drawn order. When their number differs from that of the rows, the stored ids
// cannot be matched to rows, so the cells are read instead and `inStep` is false.
HRESULT ReadRowIds(const TevIReportTable_var& table, TevRawCollint& ids, bool& inStep) {
    TEV_REQUIRE_HANDLE(table, E_UNEXPECTED);
    Rows rows;
    TEV_RETURN_IF_FAILED(rows.Read(*table.get()));
    ids = rows.Convert(rows.StoredIds());
    inStep = ids.Size() == rows.count;
    return inStep ? S_OK : RowIdsFromCells(table, rows.inversion != 0, ids);
}

namespace {

/// Where in the stored ids, of which there are `size`, an id goes that the drawn rows show at `position`.
int StoredInsertion(const Rows& rows, int size, int position) {
    // Counts from the ids, as the drawing already has the new rows. With four ids inverted, drawn
    // position 1 goes to stored position 5, behind them all, and drawn position 5 goes to stored
    // position 1.
    return rows.inversion ? size - position + 2 : position;
}

/// Reads the table's rows and lends `edit` the stored ids, which are written back as edited when it answers S_OK;
/// else, or when the write is refused, the table keeps them as they were.
template <class Edit>
HRESULT EditRowIds(const TevIReportTable_var& table, Edit edit) {
    TEV_REQUIRE_HANDLE(table, E_UNEXPECTED);
    Rows rows;
    TEV_RETURN_IF_FAILED(rows.Read(*table.get()));
    CORBAAny stored;
    TEV_REQUIRE_SUCCEEDED(rows.properties->GetProperty(kRowIds, stored), E_UNEXPECTED);
    // A stored value that is not a list reads as an empty one, which the write replaces.
    _SEQUENCE_CORBAAny ids;
    if (auto* list = stored.As<_SEQUENCE_CORBAAny>()) ids = std::move(*list);
    TEV_RETURN_IF_FAILED(edit(rows, ids, static_cast<int>(ids.size())));
    TEV_REQUIRE_SUCCEEDED(rows.properties->SetProperty(kRowIds, CORBAAny(std::move(ids))), E_UNEXPECTED);
    return S_OK;
}

}  // namespace

// Follows rows that the drawing has already gained, giving each of them the same id. `position`
// counts drawn rows from 1.
HRESULT InsertRowIds(const TevIReportTable_var& table, int position, int count, int id) {
    return EditRowIds(table, [&](const Rows& rows, _SEQUENCE_CORBAAny& ids, int size) {
        if (position == TevIDrwTable::kAtEnd) position = size + 1;
        const bool fits = position >= 1 && position <= size + 1 && count >= 1;
        // Four ids and two added rows need six drawn rows. A position or count that does not fit
        // inserts nothing, and passes only if ids and rows already agree.
        TEV_REQUIRE(size + (fits ? count : 0) == rows.count, E_INVALIDARG);
        if (fits) ids.insert(ids.begin() + (StoredInsertion(rows, size, position) - 1), count, CORBAAny(id));
        return S_OK;
    });
}

// To be called once the drawing has lost the row. With five ids and four rows left, drawn position
// 2 erases index 1, or index 3 when inverted.
HRESULT RemoveRowId(const TevIReportTable_var& table, int position) {
    return EditRowIds(table, [&](const Rows& rows, _SEQUENCE_CORBAAny& ids, int size) {
        TEV_REQUIRE(position >= 1 && position <= size, E_INVALIDARG);
        TEV_REQUIRE(size - 1 == rows.count, E_INVALIDARG);
        // The row is gone, so the ids are one more than the rows that are counted from the other end.
        ids.erase(ids.begin() + (rows.inversion ? size - position : position - 1));
        return S_OK;
    });
}

HRESULT TevEReportTable::GetTableModel(TevIDrwTableModel_var& model) { return GetFatherAs(this, model); }

HRESULT TevEReportTable::GetReportRep(TevIReportRep_var& rep) { return GetHeldFeature(this, "ReportRep", rep); }

HRESULT TevEReportTable::GetReport(TevIReport_var& report) {
    TevIReportRep_var rep;
    TEV_RETURN_IF_FAILED(GetReportRep(rep));
    return rep->GetReport(report);
}

HRESULT TevEReportTable::Initialize(TevIReportRep_var rep, int first, int last) {
    TEV_REQUIRE_HANDLE(rep, E_INVALIDARG);
    const Attribute link(this, "ReportRep");
    TEV_REQUIRE_HANDLE(link, E_UNEXPECTED);
    const TevISpecObject_var repFeature = rep;
    TEV_REQUIRE_HANDLE(repFeature, E_UNEXPECTED);

    TEV_REQUIRE_SUCCEEDED(link.Put(repFeature), E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(SetFirstReportItem(first), E_UNEXPECTED);
    // After the first item, because a last item of 0 also clears the first; the other way round,
    // an empty range would keep its start.
    TEV_REQUIRE_SUCCEEDED(SetLastReportItem(last), E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(SetRepresentationType(ToInt(TableRange::Open)), E_UNEXPECTED);
    // Comes last because the representation reads the first item to place the table: one that
    // starts at 6 goes right behind the one that ends at 5.
    TEV_REQUIRE_SUCCEEDED(rep->AddReportTable(this), E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEReportTable::RemoveRepresentationProperties() {
    const auto properties = PropertiesOf(this);
    if (!properties) return E_UNEXPECTED;
    // The link to the representation is not among these, nor is the table taken out of the
    // representation's list.
    for (const char* name : {kRowIds, kColumnIds, kLocalColumnIds, kFirstItem, kLastItem, kRangeType}) {
        TEV_REQUIRE_SUCCEEDED(properties->RemoveProperty(name), E_UNEXPECTED);
    }
    return S_OK;
}

// Just what is stored, in drawn order: unlike ReadRowIds, it neither compares the ids with the
// rows nor turns to the cells.
HRESULT TevEReportTable::GetRowIDs(TevRawCollint& ids) {
    ids.RemoveAll();
    Rows rows;
    TEV_RETURN_IF_FAILED(rows.Read(*this));
    ids = rows.Convert(rows.StoredIds());
    return S_OK;
}

HRESULT TevEReportTable::SetRowIDs(const TevRawCollint& ids) {
    Rows rows;
    TEV_RETURN_IF_FAILED(rows.Read(*this));
    // One id for each drawn row, or the conversion to stored order would put ids on the wrong
    // rows.
    TEV_REQUIRE(ids.Size() == rows.count, E_INVALIDARG);
    TEV_REQUIRE_SUCCEEDED(WriteSequence(rows.properties, kRowIds, rows.Convert(ids)), E_UNEXPECTED);
    return S_OK;
}

int TevEReportTable::GetNbRowIDs() {
    const auto properties = PropertiesOf(this);
    // The count and the error share one return value; as an int the error is negative, so callers
    // can tell it from a count.
    return properties ? ReadSequence<int>(properties, kRowIds).Size() : E_UNEXPECTED;
}

HRESULT TevEReportTable::GetRowOfItem(int item, int& row) {
    row = 0;
    Rows rows;
    TEV_RETURN_IF_FAILED(rows.Read(*this));
    int first = 0;
    int last = 0;
    TEV_RETURN_IF_FAILED(GetFirstReportItem(first));
    TEV_RETURN_IF_FAILED(GetLastReportItem(last));
    TEV_REQUIRE(first <= item && item <= last, E_UNEXPECTED);

    const auto ids = rows.StoredIds();
    if (ids.IsEmpty()) return S_FALSE;
    // An item inside the range that has no stored id still ends in S_OK, with `row` at 0; callers
    // must check the row too.
    if (const int position = ids.Locate(item)) row = rows.Convert(position);
    return S_OK;
}

HRESULT TevEReportTable::GetItemOfRow(int row, int& item) {
    item = 0;
    TEV_REQUIRE(row >= 1, E_UNEXPECTED);
    Rows rows;
    TEV_RETURN_IF_FAILED(rows.Read(*this));

    const auto ids = rows.StoredIds();
    if (ids.IsEmpty()) return S_FALSE;
    const int position = rows.Convert(row);
    // When inverted, a row past the end converts to a position below 1: with five rows, row 6
    // gives 0. Hence both ends are tested.
    TEV_REQUIRE(position >= 1 && position <= ids.Size(), S_FALSE);
    // May be an id that is no item, such as that of the title row.
    item = ids[position];
    return S_OK;
}

HRESULT TevEReportTable::FindRow(int id, int& row) {
    row = 1;
    Rows rows;
    TEV_RETURN_IF_FAILED(rows.Read(*this));
    // Searched in drawn order, so the position found is already the drawn row. `row` stays 1 when
    // the search fails.
    const int found = rows.Convert(rows.StoredIds()).Locate(id);
    TEV_REQUIRE(found >= 1 && found <= rows.count, E_UNEXPECTED);
    row = found;
    return S_OK;
}

HRESULT TevEReportTable::FindRowOfBound(const char* bound, int& row) {
    row = 1;
    int item = 0;
    TEV_RETURN_IF_FAILED(ReadBound(bound, item));
    // ReadBound succeeds with 0 for a bound that is not stored, so the value itself has to be
    // tested before its row is sought.
    TEV_REQUIRE(IsItem(item), E_UNEXPECTED);
    return FindRow(item, row);
}

HRESULT TevEReportTable::GetTitleRow(int& row) { return FindRow(kTitleRowId, row); }
HRESULT TevEReportTable::GetFirstReportRow(int& row) { return FindRowOfBound(kFirstItem, row); }
HRESULT TevEReportTable::GetLastReportRow(int& row) { return FindRowOfBound(kLastItem, row); }

HRESULT TevEReportTable::IsInverted(bool& inverted) {
    inverted = false;
    TevRawCollint ids;
    TEV_REQUIRE_OK(GetRowIDs(ids), E_UNEXPECTED);
    // Judged from the ids, not from the option: user rows at the top are skipped, and the next row
    // is the title unless the table is inverted. Title, 1, 2 gives false; 2, 1, title gives true.
    // No ids, or user rows alone, give false.
    const auto top = std::ranges::find_if(ids, [](int id) { return id != kUserRowId; });
    inverted = top != ids.end() && *top != kTitleRowId;
    return S_OK;
}

HRESULT TevEReportTable::ReadBound(const char* bound, int& item) {
    item = 0;
    const auto properties = PropertiesOf(this);
    if (!properties) return E_UNEXPECTED;
    // A missing bound reads as 0, which is how an empty range looks to callers.
    item = ReadProperty<int>(properties, bound).value_or(0);
    return S_OK;
}

HRESULT TevEReportTable::GetFirstReportItem(int& item) { return ReadBound(kFirstItem, item); }
HRESULT TevEReportTable::GetLastReportItem(int& item) { return ReadBound(kLastItem, item); }

HRESULT TevEReportTable::SetFirstReportItem(int item) {
    const auto properties = PropertiesOf(this);
    if (!properties) return E_UNEXPECTED;
    const HRESULT stored =
        item == 0 ? properties->RemoveProperty(kFirstItem) : WriteProperty(properties, kFirstItem, item);
    TEV_REQUIRE_SUCCEEDED(stored, E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEReportTable::SetLastReportItem(int item) {
    // A last item of 0 means an empty range, so the first goes as well; a first item left above it
    // would fail the order check in ShiftRowIdsAndRange.
    if (item == 0) TEV_RETURN_IF_FAILED(SetFirstReportItem(0));
    const auto properties = PropertiesOf(this);
    if (!properties) return E_UNEXPECTED;
    TEV_REQUIRE_SUCCEEDED(WriteProperty(properties, kLastItem, item), E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEReportTable::SetRepresentationType(int type) {
    TEV_TRACE_SCOPE(g_tableTrace, "TevEReportTable::SetRepresentationType \n");
    TEV_REQUIRE(IsTableRange(type), E_INVALIDARG);
    const auto properties = PropertiesOf(this);
    if (!properties) return E_UNEXPECTED;
    // Written as a short because GetRepresentationType reads a short; the two types must change
    // together.
    TEV_REQUIRE_SUCCEEDED(WriteProperty(properties, kRangeType, static_cast<short>(type)), E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEReportTable::GetRepresentationType(int& type) {
    type = 0;
    const auto properties = PropertiesOf(this);
    if (!properties) return E_UNEXPECTED;
    type = ReadProperty<short>(properties, kRangeType).value_or(0);
    // A missing type reads as 0 and has to pass the same test as a stored one.
    TEV_REQUIRE(IsTableRange(type), E_UNEXPECTED);
    return S_OK;
}

// Here the table's own model holds the row ids, so ids and range move on the same object.
HRESULT TevEReportTable::ShiftItems(int delta) { return ShiftRowIdsAndRange(PropertiesOf(this), this, delta); }
