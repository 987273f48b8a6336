// The rows and columns of a table, and what its application extension is told of them.
#include "drafting/Table.h"

#include "drafting/Standard.h"

namespace host {
namespace {

// Keeps a table as rows of cells beside a list of column widths, and changes the two together so
// that each row has one cell per width. Row and column numbers count from 1 and are checked before
// they become iterators. Edits to the rows, columns or widths pass through Edited, which touches
// the table and may mark it out of date; insertions and removals then notify the application
// extension, which thus sees the finished change. PutRow and TakeRow serve both edits within a
// table and the passing of a row between two tables.
constexpr double kDefaultColumnWidth = 30;

// Positions count from 1. Too few texts are no error: with three texts, position 4 gives an empty
// cell.
Ref<Cell> NewCell(const TevListValTevUnicodeString& texts, int position) {
    return Make<Cell>(position <= texts.Size() ? texts[position] : TevUnicodeString());
}

/// Where the item of this number, from 1, stands.
template <class Items>
auto At(Items& items, int number) {
    // One past the last number gives end(), which insertions at the end and the upper bound of a
    // rotation rely on.
    return items.begin() + (number - 1);
}

// Both the old and the new place of the whole block must lie inside. With 5 items and a block of
// 2, the first item may stand at 1 to 4. A count above the size leaves no valid place.
bool CanMove(int from, int count, int to, int size) {
    return count >= 1 && std::min(from, to) >= 1 && std::max(from, to) <= size - count + 1;
}

template <class Items>
void Move(Items& items, int from, int count, int to) {
    // Here "to" is where the block's first item ends up. Moving 2 items from 4 to 2 turns A B C D
    // E into A D E B C.
    if (to < from) std::rotate(At(items, to), At(items, from), At(items, from + count));
    // Moving down, the items passed over slide up: 2 items from 1 to 3 turn A B C D E into C D A B
    // E.
    if (to > from) std::rotate(At(items, from), At(items, from + count), At(items, to + count));
}

}  // namespace

Table::Table(int rows, int columns, const TevListValTevUnicodeString& texts)
    : Implements(LateType("DrwTable"), "Table"), widths_(static_cast<std::size_t>(columns), kDefaultColumnWidth) {
    // The widths are already filled here, and NewRow needs them for the column count. Texts run
    // row by row: with 3 columns, the second row starts at text 4.
    for (int row = 0; row < rows; ++row) rows_.push_back(NewRow(texts, row * columns + 1));
}

Table::Row Table::NewRow(const TevListValTevUnicodeString& texts, int firstText) const {
    Row cells;
    cells.reserve(widths_.size());
    for (int column = 0; column < ColumnCount(); ++column) cells.push_back(NewCell(texts, firstText + column));
    return cells;
}

Cell* Table::CellAt(int row, int column) const {
    return HasRow(row) && HasColumn(column) ? At(*At(rows_, row), column)->get() : nullptr;
}

// An extension that has been removed may still be referenced, so it is tested at each use and
// counts as none.
TevIAnnTableAppExtension_var Table::Extension() const {
    return Face<TevIAnnTableAppExtension>(extension_ && !extension_->IsNull() ? extension_.get() : nullptr);
}

void Table::Edited() {
    Touch();
    // With events off, the table is still touched but keeps its up-to-date state.
    if (eventsOn_) SetUpToDate(false);
}

// The caller has checked the index and supplies one cell per column. The extension receives the
// index as given, so kAtEnd is not turned into a row number.
void Table::PutRow(int index, Row cells) {
    rows_.insert(index == kAtEnd ? rows_.end() : At(rows_, index), std::move(cells));
    Edited();
    if (const auto extension = Extension()) extension->PostInsertRows(index, 1);
}

// The row must exist. Its cells are handed over alive: RemoveRow discards them, while MoveRowFrom
// puts them into another table.
Table::Row Table::TakeRow(int row) {
    Row cells = std::move(*At(rows_, row));
    rows_.erase(At(rows_, row));
    Edited();
    if (const auto extension = Extension()) extension->PostRemoveRow(row);
    return cells;
}

HRESULT Table::GetNbRows(int& count) { return Refused() ? E_FAIL : Copy(RowCount(), count); }
HRESULT Table::GetNbColumns(int& count) { return Refused() ? E_FAIL : Copy(ColumnCount(), count); }

HRESULT Table::GetSize(int& count, char kind, int) {
    if (Refused()) return E_FAIL;
    if (kind != kRows && kind != kColumns) return E_INVALIDARG;
    return Copy(kind == kRows ? RowCount() : ColumnCount(), count);
}

HRESULT Table::AddRow(int index, const TevListValTevUnicodeString& texts) {
    if (Refused() || IsNull()) return E_FAIL;
    if (index < 0 || index > RowCount() + 1) return E_INVALIDARG;

    Row cells = NewRow(texts, 1);
    // A new row takes its strike-through, column by column, from the row above it. Inserted at 3
    // it copies row 2; inserted at 1 it has no row above and stays unstruck.
    const int above = index == kAtEnd ? RowCount() : index - 1;
    for (int column = 1; above > 0 && column <= ColumnCount(); ++column) {
        (*At(cells, column))->Strike(CellAt(above, column)->IsStruck());
    }
    PutRow(index, std::move(cells));
    return S_OK;
}

HRESULT Table::RemoveRow(int index) {
    if (Refused()) return E_FAIL;
    // In an empty table, kAtEnd becomes row 0, which the next check refuses.
    const int row = index == kAtEnd ? RowCount() : index;
    if (!HasRow(row)) return E_INVALIDARG;
    // Whoever still holds one of these cells sees it as null from now on.
    for (const auto& cell : TakeRow(row)) cell->Discard();
    return S_OK;
}

HRESULT Table::AddColumn(int index, const TevListValTevUnicodeString& texts) {
    if (Refused() || IsNull()) return E_FAIL;
    if (index < 0 || index > ColumnCount() + 1) return E_INVALIDARG;

    const int column = index == kAtEnd ? ColumnCount() + 1 : index;
    int row = 0;
    // Text 1 goes to the first row, text 2 to the second. Rows and widths must grow at the same
    // place, or cells would no longer match their column's width.
    for (Row& cells : rows_) cells.insert(At(cells, column), NewCell(texts, ++row));
    widths_.insert(At(widths_, column), kDefaultColumnWidth);
    Edited();
    if (const auto extension = Extension()) extension->PostInsertColumns(index, 1);
    return S_OK;
}

HRESULT Table::RemoveColumn(int index) {
    if (Refused()) return E_FAIL;
    const int column = index == kAtEnd ? ColumnCount() : index;
    if (!HasColumn(column)) return E_INVALIDARG;

    // Each cell is discarded before its row lets go of it, as for a removed row.
    for (Row& cells : rows_) {
        (*At(cells, column))->Discard();
        cells.erase(At(cells, column));
    }
    widths_.erase(At(widths_, column));
    Edited();
    if (const auto extension = Extension()) extension->PostRemoveColumn(column);
    return S_OK;
}

HRESULT Table::GetCellObject(int row, int column, const IID& iid, TevBaseUnknown_var& cell) {
    // Cleared first, so that a failing call leaves no earlier object in the caller's variable.
    cell = nullptr;
    if (Refused()) return E_FAIL;
    Cell* found = CellAt(row, column);
    if (!found) return E_INVALIDARG;
    cell = found->Resolve(iid);
    return cell ? S_OK : E_NOINTERFACE;
}

HRESULT Table::SetColumnWidth(float width, int column, int) {
    if (Refused()) return E_FAIL;
    // Written as a negation so that a width that is not a number is refused along with zero and
    // negative ones.
    if (!HasColumn(column) || !(width > 0)) return E_INVALIDARG;
    *At(widths_, column) = width;
    Edited();
    return S_OK;
}

HRESULT Table::Invert(int mode) {
    if (Refused()) return E_FAIL;
    if (mode != kInvertRows) return E_INVALIDARG;
    // Whole rows change places and the columns stay: in a table of 4 rows, row 1 becomes row 4.
    std::ranges::reverse(rows_);
    Edited();
    return S_OK;
}

HRESULT Table::MoveRows(int from, int count, int to) {
    if (Refused()) return E_FAIL;
    if (!CanMove(from, count, to, RowCount())) return E_INVALIDARG;
    Move(rows_, from, count, to);
    Edited();
    return S_OK;
}

HRESULT Table::MoveColumns(int from, int count, int to) {
    if (Refused()) return E_FAIL;
    if (!CanMove(from, count, to, ColumnCount())) return E_INVALIDARG;
    // The widths must make the same move as the cells of each row.
    for (Row& cells : rows_) Move(cells, from, count, to);
    Move(widths_, from, count, to);
    Edited();
    return S_OK;
}

HRESULT Table::MoveRowFrom(const TevIDrwTableModel_var& source, int from, int to) {
    if (Refused() || IsNull()) return E_FAIL;
    auto* other = As<Table>(source);
    // The row goes in unchanged, so both tables need the same number of columns. Moves within one
    // table belong to MoveRows.
    if (!other || other == this || other->ColumnCount() != ColumnCount()) return E_INVALIDARG;
    if (!other->HasRow(from) || to < 1 || to > RowCount() + 1) return E_INVALIDARG;
    // All checks come before this, since the row has already left the source when it is inserted.
    // The source's extension hears of it first, then this table's.
    PutRow(to, other->TakeRow(from));
    return S_OK;
}

HRESULT Table::SetAppExtension(const TevIAnnTableAppExtension_var& extension) {
    if (Refused() || IsNull()) return E_FAIL;
    auto* feature = As<Feature>(extension);
    // Null is accepted and detaches the present extension; any other object must be a feature.
    if (extension && !feature) return E_INVALIDARG;

    // Setting the same extension again does not reset it. The former one is released from under
    // the table before extension_ is overwritten.
    if (const auto former = Extension(); former && former != extension) {
        former->Reset();
        extension_->MoveUnder(nullptr);
    }
    extension_ = feature;
    if (feature) feature->MoveUnder(this);
    return S_OK;
}

HRESULT Table::UpdateAnnotation() {
    if (Refused()) return E_FAIL;
    const auto extension = Extension();
    // A failing preparation stops the update and leaves the state as it was. The result of the
    // later step is not looked at.
    if (extension && FAILED(extension->DoPreProcessUpdate())) return E_FAIL;
    SetUpToDate(true);
    if (extension) extension->DoPostProcessUpdate();
    return S_OK;
}

HRESULT Table::ApplyStyle(const TevIDftStyle_var& style, int, int) {
    if (Refused()) return E_FAIL;
    const auto* given = As<Style>(style);
    if (!given || !given->TableLook()) return E_INVALIDARG;
    // The look is copied, so replacing the style in its standard later does not alter this table.
    look_ = *given->TableLook();
    return S_OK;
}

HRESULT Table::GetStyleTypes(TevListValTevUnicodeString& types) {
    types = {kTableStyleType};
    return S_OK;
}

HRESULT Table::SetSupportPlane(const TevIDibSupportPlane_var& plane) {
    if (Refused()) return E_FAIL;
    return SetSpecObject(Define(kSupportPlane), Face<TevISpecObject>(As<Feature>(plane)), 0, false);
}

void Table::OnRemoved() {
    // The cells belong to no container, so the table itself has to discard them. Afterwards both
    // counts are 0 and no row or column number is valid.
    for (const Row& cells : rows_) {
        for (const auto& cell : cells) cell->Discard();
    }
    rows_.clear();
    widths_.clear();
    extension_ = nullptr;
}

}  // namespace host
