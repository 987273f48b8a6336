// Edits the rows and columns of one table together with their ids.
#include "tables/TableEditor.h"

#include "tables/TevEAnnTableAppExtension.h"
#include "tables/TevEReportTable.h"

TableEditor::~TableEditor() { SetEditing(false); }

// Nothing happens when the handle is empty or another class implements the hooks, because the cast
// then gives null. The destructor may therefore run after an Open that failed early.
void TableEditor::SetEditing(bool editing) {
    if (auto* hooks = dynamic_cast<TevEAnnTableAppExtension*>(hooks_.get())) hooks->SetEditedByLibrary(editing);
}

HRESULT TableEditor::Open(const TevIReportTable_var& table, const TableEditor* previous, bool inverted) {
    TEV_REQUIRE_HANDLE(table, E_UNEXPECTED);
    table_ = table;
    TEV_RETURN_IF_FAILED(table->GetTableModel(model_));
    drawn_ = model_;
    properties_ = model_;
    hooks_ = table;
    if (!CheckHandle(drawn_) || !CheckHandle(properties_) || !CheckHandle(hooks_)) return E_UNEXPECTED;

    TEV_RETURN_IF_FAILED(table->GetFirstReportItem(first_));
    TEV_RETURN_IF_FAILED(table->GetLastReportItem(last_));
    TEV_RETURN_IF_FAILED(table->GetRepresentationType(rangeType_));
    TEV_RETURN_IF_FAILED(ReadRows(inverted));
    TEV_RETURN_IF_FAILED(ReadColumns(previous));
    // Comes last, so that an Open that fails leaves the hooks following the user's edits.
    SetEditing(true);
    return S_OK;
}

HRESULT TableEditor::ReadRows(bool inverted) {
    int count = 0;
    TEV_REQUIRE_SUCCEEDED(drawn_->GetNbRows(count), E_UNEXPECTED);
    bool inStep = true;
    TEV_RETURN_IF_FAILED(ReadRowIds(table_, rowIds_, inStep));
    TEV_REQUIRE(rowIds_.Size() == count, E_UNEXPECTED);
    // Ids found out of step count as changed, so that StoreIds writes them even when no edit
    // follows.
    rowsChanged_ = !inStep;

    const int titleRow = rowIds_.Locate(kTitleRowId);
    // The list still runs from the top here, so items above the title mean an inverted table. Ids
    // 2, 1, title put the first item at 1 and the title at 3, and the reversal turns them into
    // title, 1, 2. Without a title or an item the caller's value decides.
    inverted_ = titleRow != 0 && HasItems() ? FirstItemPosition() < titleRow : inverted;
    if (inverted_) std::ranges::reverse(rowIds_);
    vacancy_ = count + 1;
    return S_OK;
}

HRESULT TableEditor::ReadColumns(const TableEditor* previous) {
    int count = 0;
    TEV_REQUIRE_SUCCEEDED(drawn_->GetNbColumns(count), E_UNEXPECTED);
    columnProperty_ = previous ? TableProperty::kLocalColumnIds : TableProperty::kColumnIds;
    columnIds_ = ReadSequence<TevUnicodeString>(properties_, columnProperty_);
    bool stored = true;
    TEV_RETURN_IF_FAILED(FitColumnIds(table_, 0, columnIds_, stored));
    columnsChanged_ = !stored;
    TEV_REQUIRE(count >= 1 && columnIds_.Size() == count, E_UNEXPECTED);
    return S_OK;
}

HRESULT TableEditor::StoreIds() {
    if (columnsChanged_) {
        TEV_REQUIRE_SUCCEEDED(WriteSequence(properties_, columnProperty_, columnIds_), E_UNEXPECTED);
    }
    if (rowsChanged_) {
        // An inverted table needs a reversed copy, since rowIds_ itself must stay in the order of
        // positions for later calls.
        TevRawCollint fromTheTop = rowIds_;
        if (inverted_) std::ranges::reverse(fromTheTop);
        TEV_REQUIRE_SUCCEEDED(table_->SetRowIDs(fromTheTop), E_UNEXPECTED);
    }
    if (columnsChanged_ || rowsChanged_) Redraw();
    return S_OK;
}

HRESULT TableEditor::StoreRange(int first, int last) {
    if (first != first_) TEV_RETURN_IF_FAILED(table_->SetFirstReportItem(first));
    // Noted as soon as the host has accepted it, so that a repeat after a failure at the other end
    // skips this one.
    first_ = first;
    if (last != last_) TEV_RETURN_IF_FAILED(table_->SetLastReportItem(last));
    last_ = last;
    return S_OK;
}

void TableEditor::Redraw() const {
    ::Redraw(table_);
    ::Redraw(model_);
}

int TableEditor::FirstItemPosition() const {
    const auto found = std::ranges::find_if(rowIds_, IsItem);
    return found == rowIds_.end() ? 0 : static_cast<int>(found - rowIds_.begin()) + 1;
}

int TableEditor::LastItemPosition() const {
    int position = RowCount();
    while (position > 0 && !IsItem(rowIds_[position])) --position;
    return position;
}

void TableEditor::SetRowId(int position, int id) {
    if (std::exchange(rowIds_[position], id) != id) rowsChanged_ = true;
}

void TableEditor::InsertId(int position, int id) {
    rowIds_.InsertAt(position, id);
    rowsChanged_ = true;
}

int TableEditor::EraseId(int position) {
    const int id = rowIds_[position];
    rowIds_.RemovePosition(position);
    rowsChanged_ = true;
    // Matters only once no item is left: when the last item goes from position 3, the next one to
    // arrive is placed at 3 again.
    vacancy_ = position;
    return id;
}

HRESULT TableEditor::InsertRow(int position, int id) {
    const int row = NewRowAt(position);
    // With 5 rows, position 6 of an upright table and position 1 of an inverted one both give row
    // 6, which does not exist yet and is passed as kAtEnd.
    TEV_REQUIRE_SUCCEEDED(drawn_->AddRow(row <= RowCount() ? row : TevIDrwTable::kAtEnd, {}), E_UNEXPECTED);
    InsertId(position, id);
    return S_OK;
}

HRESULT TableEditor::RemoveRow(int position) {
    // RowAt depends on the row count, so the row must be worked out before EraseId shortens the
    // list.
    TEV_REQUIRE_SUCCEEDED(drawn_->RemoveRow(RowAt(position)), E_UNEXPECTED);
    EraseId(position);
    return S_OK;
}

HRESULT TableEditor::MoveRow(int from, int to) {
    TEV_REQUIRE_SUCCEEDED(model_->MoveRows(RowAt(from), 1, RowAt(to)), E_UNEXPECTED);
    // The id is erased first, so `to` is its final position: moving 2 to 4 in 1, 2, 3, 4, 5 gives
    // 1, 3, 4, 2, 5.
    InsertId(to, EraseId(from));
    return S_OK;
}

HRESULT TableEditor::TakeRow(TableEditor& source, int from, int to) {
    // This table grows by a row, so the target is an insertion place, unlike in MoveRow, where the
    // count stays the same.
    TEV_REQUIRE_SUCCEEDED(model_->MoveRowFrom(source.model_, source.RowAt(from), NewRowAt(to)), E_UNEXPECTED);
    InsertId(to, source.EraseId(from));
    return S_OK;
}

HRESULT TableEditor::InsertColumn(int column, const TevUnicodeString& id) {
    // The size of the id list stands for the column count, which ReadColumns has checked to be
    // equal.
    const int index = column <= columnIds_.Size() ? column : TevIDrwTable::kAtEnd;
    TEV_REQUIRE_SUCCEEDED(drawn_->AddColumn(index, {}), E_UNEXPECTED);
    columnIds_.InsertAt(column, id);
    columnsChanged_ = true;
    return S_OK;
}

HRESULT TableEditor::RemoveColumn(int column) {
    TEV_REQUIRE_SUCCEEDED(drawn_->RemoveColumn(column), E_UNEXPECTED);
    columnIds_.RemovePosition(column);
    columnsChanged_ = true;
    return S_OK;
}

HRESULT TableEditor::MoveColumn(int from, int to) {
    TEV_REQUIRE_SUCCEEDED(model_->MoveColumns(from, 1, to), E_UNEXPECTED);
    // Copied before its element goes. Moving 1 to 3 in A, B, C, D gives B, C, A, D.
    const TevUnicodeString id = columnIds_[from];
    columnIds_.RemovePosition(from);
    columnIds_.InsertAt(to, id);
    columnsChanged_ = true;
    return S_OK;
}
