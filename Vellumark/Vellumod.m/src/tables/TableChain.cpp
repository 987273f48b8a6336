// Inserts, removes and moves item rows across the tables of a report.
#include "tables/TableChain.h"

#include <tuple>
#include <utility>

#include "base/Attribute.h"
#include "base/Items.h"
#include "base/Traces.h"
#include "tables/Columns.h"

namespace {

// Where the host refuses to move a row across a border, the tables are still right, only of other sizes.

/// Each table hands its last item to the next one.
void PassRowsOn(const std::vector<TableEditor*>& run) {
    for (std::size_t i = 1; i < run.size(); ++i) {
        TableEditor& previous = *run[i - 1];
        TableEditor& current = *run[i];
        const int from = previous.LastItemPosition();
        const int to = current.PositionBeforeItems();
        TEV_TRACE(g_repTrace, "%sMoves the %d line of the previous table to the %d line of the current table \n",
                  previous.RowAt(from), current.NewRowAt(to));
        if (FAILED(current.TakeRow(previous, from, to))) return;
    }
}

/// Each table takes the first item of the next one.
void PassRowsBack(const std::vector<TableEditor*>& run) {
    for (std::size_t i = 1; i < run.size(); ++i) {
        TableEditor& previous = *run[i - 1];
        TableEditor& current = *run[i];
        const int from = current.FirstItemPosition();
        const int to = previous.PositionAfterItems();
        TEV_TRACE(g_repTrace, "%sMoves the %d line of the current table to the %d line of the previous table \n",
                  current.RowAt(from), previous.NewRowAt(to));
        if (FAILED(previous.TakeRow(current, from, to))) return;
    }
}

/// Puts a row on the far side of another one.
HRESULT MovePast(RowPlace row, RowPlace other, bool forwards) {
    if (row.table == other.table) return row.table->MoveRow(row.position, other.position);
    return CarryRow(*row.table, row.position, *other.table, forwards ? other.position + 1 : other.position);
}

}  // namespace

HRESULT TableChain::Open(const TevIReportRep_var& rep) {
    const auto keepNumbers = ItemsKeepTheirNumbers(rep);
    if (!keepNumbers) return E_UNEXPECTED;
    keepNumbers_ = *keepNumbers;
    int inversion = 0;
    TEV_RETURN_IF_FAILED(rep->GetInversion(inversion));
    appendAtEdge_ = keepNumbers_ || (inversion != 0 && HasLegacyNumberKeeping(rep));

    const TableEditor* previous = nullptr;
    for (const auto& table : All<TevIReportTable>(rep->GetReportTables())) {
        TableEditor& editor = tables_.emplace_back();
        TEV_RETURN_IF_FAILED(editor.Open(table, previous, inversion != 0));
        rangeEnd_ = std::max(rangeEnd_, editor.RangeEnd());
        previous = &editor;
    }
    TEV_REQUIRE(!tables_.empty(), E_UNEXPECTED);
    return S_OK;
}

HRESULT TableChain::Store() {
    bool stored = true;
    for (TableEditor& table : tables_) stored &= SUCCEEDED(table.StoreIds());
    if (rangesChanged_ || std::ranges::any_of(tables_, &TableEditor::RowsChanged)) {
        stored &= SUCCEEDED(StoreRanges());
    }
    return stored ? S_OK : E_UNEXPECTED;
}

HRESULT TableChain::StoreRanges() {
    // The last range takes in the reserved numbers. Without any item, that is the first table's.
    const TableEditor* withItems = LastWithItems();
    const TableEditor* tail = withItems ? withItems : &tables_.front();
    int covered = 0;
    for (TableEditor& table : tables_) {
        const int last = &table == tail ? std::max(rangeEnd_, table.LastItem()) : table.LastItem();
        TEV_RETURN_IF_FAILED(table.StoreRange(last == 0 ? 0 : covered + 1, last));
        covered = std::max(covered, last);
    }
    return S_OK;
}

void TableChain::FitRanges() {
    if (!keepNumbers_) rangeEnd_ = 0;
    rangesChanged_ = true;
}

TableEditor* TableChain::LastWithItems() {
    const auto found = std::find_if(tables_.rbegin(), tables_.rend(), std::mem_fn(&TableEditor::HasItems));
    return found == tables_.rend() ? nullptr : &*found;
}

std::vector<RowPlace> TableChain::ItemRows() {
    std::vector<RowPlace> rows;
    for (TableEditor& table : tables_) {
        for (int position = 1; position <= table.RowCount(); ++position) {
            if (IsItem(table.RowIds()[position])) rows.push_back({&table, position});
        }
    }
    return rows;
}

/// The row of this item, else of the next higher one. The item rows ascend, so the rows up to `after`, of a lower
/// item, hold none of them.
RowPlace TableChain::FindFrom(int item, RowPlace after) {
    auto table = tables_.begin();
    int position = 1;
    if (after) {
        table = PlaceOf(after.table);
        position = after.position + 1;
    }
    for (; table != tables_.end(); ++table, position = 1) {
        if (table->LastItem() < item) continue;
        while (table->RowIds()[position] < item) ++position;
        return {&*table, position};
    }
    return {};
}

/// Looks from the place of an item close by, in the direction of this one, since the items ascend across the
/// tables. Where they are found out of order, the search starts again from the beginning.
RowPlace TableChain::FindNear(int item, RowPlace near) {
    if (!near || !IsItem(item)) return Find(item);
    auto table = PlaceOf(near.table);
    // The row that took the place of `near`, which is one past the last where `near` was the last.
    int position = std::min(near.position, table->RowCount() + 1);
    const auto start = std::pair{table, position};
    // One row on or back, across the borders of the tables; false beyond the first or the last row.
    const auto step = [&](int by) {
        position += by;
        while (position > table->RowCount() && std::next(table) != tables_.end()) {
            ++table;
            position = 1;
        }
        while (position < 1 && table != tables_.begin()) position = (--table)->RowCount();
        return position >= 1 && position <= table->RowCount();
    };
    const auto id = [&] { return table->RowIds()[position]; };
    // The nearest item row from there on, else back from there: rows taken out from the end leave none after.
    const auto stepToItem = [&](int by) {
        while (step(by)) {
            if (IsItem(id())) return true;
        }
        return false;
    };

    --position;
    if (!stepToItem(1)) {
        std::tie(table, position) = start;
        if (!stepToItem(-1)) return Find(item);
    }
    const int direction = id() < item ? 1 : -1;
    while (id() != item) {
        if (!step(direction)) return Find(item);
        if (IsItem(id()) && (direction > 0 ? id() > item : id() < item)) return Find(item);
    }
    return {&*table, position};
}

std::deque<TableEditor>::iterator TableChain::PlaceOf(const TableEditor* table) {
    return std::ranges::find(tables_, table, [](TableEditor& each) { return &each; });
}

RowPlace TableChain::Find(int item) {
    const RowPlace row = IsItem(item) ? FindFrom(item) : RowPlace();
    return row && row.Id() == item ? row : RowPlace();
}

/// A table and those after it that rows can cross to. Tables without items take no part.
TableChain::Run TableChain::RunFrom(const TableEditor* start) {
    Run run;
    for (TableEditor& table : tables_) {
        if (run.empty() ? &table != start : !table.HasItems()) continue;
        if (table.Columns() != start->Columns()) break;
        run.push_back(&table);
    }
    return run;
}

void TableChain::Shift(int from, int delta) {
    for (const RowPlace& row : ItemRows()) {
        if (row.Id() >= from) row.SetId(row.Id() + delta);
    }
    rangeEnd_ += delta;
}

/// Each item after a removed one moves up by one for each of them.
void TableChain::CloseGaps(std::vector<int> removed) {
    if (removed.empty()) return;
    std::ranges::sort(removed);
    for (const RowPlace& row : ItemRows()) {
        const auto before = std::ranges::lower_bound(removed, row.Id()) - removed.begin();
        row.SetId(row.Id() - static_cast<int>(before));
    }
    rangeEnd_ -= static_cast<int>(removed.size());
}

HRESULT TableChain::Add(int item, RowPlace& added, RowPlace after) {
    TEV_TRACE(g_repTrace, "%sItem number to insert : %d \n", item);
    TEV_REQUIRE(!after || after.Id() < item, E_INVALIDARG);
    added = FindFrom(item, after);
    if (!added) return Append(item, added);
    TEV_TRACE(g_repTrace, "%sRow index where to insert the new line in the table: %d \n",
              added.table->NewRowAt(added.position));
    return added.table->InsertRow(added.position, item);
}

HRESULT TableChain::Append(int item, RowPlace& added) {
    TEV_TRACE(g_repTrace, "%sAdd a new line line at the end of the representation \n");
    TEV_TRACE_SCOPE(g_repTrace, "TevEReportRep::AddNewItem");
    TableEditor* taker = nullptr;
    for (auto table = tables_.rbegin(); table != tables_.rend(); ++table) {
        if (!table->IsClosed() || item <= table->RangeEnd()) taker = &*table;
        if (table->HasItems()) break;
    }
    TEV_REQUIRE(taker != nullptr, E_UNEXPECTED);

    // Where numbers have or may get gaps, a new item goes after the user's last rows too.
    const bool hasGaps = taker->RowCount() <= item - taker->RangeStart();
    added = {taker, appendAtEdge_ || hasGaps ? taker->RowCount() + 1 : taker->PositionAfterItems()};
    TEV_TRACE(g_repTrace, "%s>>> Create a new line (InsertRow + Set ItemNumber on the Row)\n");
    return taker->InsertRow(added.position, item);
}

HRESULT TableChain::Insert(int item) {
    // An item inserted on a number that a gap holds moves the gap on, as the report moves its lines on: the range
    // grows by one, so that the numbers that hidden products used up stay used up.
    const bool displaces = static_cast<bool>(Find(item)) || (IsItem(item) && item <= rangeEnd_);
    RowPlace added;
    TEV_RETURN_IF_FAILED(Add(item, added));
    if (!displaces) return S_OK;

    Shift(item, 1);
    added.SetId(item);
    PassRowsOn(RunFrom(added.table));
    return S_OK;
}

HRESULT TableChain::Remove(int item) { return RemoveEach({item}); }

HRESULT TableChain::RemoveEach(const std::vector<int>& items) {
    // The ids keep their numbers until every row is out: each item is then found where the one before it was,
    // and all rows are renumbered once.
    std::vector<int> removed;
    // The number that the item has by now, had each removal renumbered the rows at once.
    const auto current = [&](int item) {
        return keepNumbers_ ? item : item - static_cast<int>(std::ranges::count_if(removed, [item](int gone) {
                                         return gone < item;
                                     }));
    };
    RowPlace near;
    for (const int item : items) {
        TEV_TRACE_SCOPE(g_repTrace, "TevEReportRep::RemoveItem", "Removing Item %d\n", {current(item)});
        const RowPlace row = FindNear(item, near);
        if (!Check(static_cast<bool>(row))) continue;
        TEV_TRACE(g_repTrace, "%sRow index to remove in the table: %d \n", row.Row());
        if (FAILED(row.table->RemoveRow(row.position))) continue;
        removed.push_back(item);
        if (keepNumbers_ && item == rangeEnd_) --rangeEnd_;
        PassRowsBack(RunFrom(row.table));
        near = row;
    }
    const bool complete = removed.size() == items.size();
    if (!keepNumbers_) CloseGaps(std::move(removed));
    return complete ? S_OK : E_UNEXPECTED;
}

HRESULT TableChain::RemoveAll() {
    std::vector<int> items;
    for (const RowPlace& row : ItemRows()) items.push_back(row.Id());
    // From the end, so that no row that stays would have to be renumbered.
    std::ranges::reverse(items);
    return RemoveEach(items);
}

HRESULT TableChain::Move(int from, int to) {
    TEV_TRACE_SCOPE(g_repTrace, "TevEReportRep::MoveItem", "Moving Item %d to %d\n", {from, to});
    const RowPlace row = Find(from);
    const RowPlace target = Find(to);
    TEV_REQUIRE(row && target, E_UNEXPECTED);
    const bool forwards = from < to;
    std::vector<int> numbers;
    for (const RowPlace& each : ItemRows()) numbers.push_back(each.Id());

    Run run = RunFrom(forwards ? row.table : target.table);
    const auto end = std::ranges::find(run, forwards ? target.table : row.table);
    run.erase(end == run.end() ? run.begin() : end + 1, run.end());

    TEV_RETURN_IF_FAILED(MovePast(row, target, forwards));
    // The numbers stay with the places, while the cells go with the row.
    auto number = numbers.begin();
    for (const RowPlace& each : ItemRows()) each.SetId(*number++);
    (forwards ? PassRowsBack : PassRowsOn)(run);
    return S_OK;
}

HRESULT TableChain::Sort() {
    while (true) {
        const auto rows = ItemRows();
        const auto stray = std::ranges::is_sorted_until(rows, {}, &RowPlace::Id);
        if (stray == rows.end()) return S_OK;
        const auto follower = std::ranges::upper_bound(rows.begin(), stray, stray->Id(), {}, &RowPlace::Id);
        TEV_RETURN_IF_FAILED(MovePast(*stray, *follower, false));
    }
}
