#pragma once

#include "TevIReportTable.h"
#include "base/Drafting.h"
#include "tables/TableProperties.h"

/// One table of a report, for the length of one operation. It keeps the row and column ids in step with its
/// edits, and stores them once at the end.
///
/// A position counts the rows from the title's side, so that items ascend with it in an inverted table too.
/// A row is counted from the top, as the host does. An edit that fails has changed nothing.
class TableEditor {
public:
    TableEditor() = default;
    TableEditor(const TableEditor&) = delete;
    TableEditor& operator=(const TableEditor&) = delete;
    ~TableEditor();

    /// `previous` is null for the first table. `inverted` counts where the rows do not show a direction.
    HRESULT Open(const TevIReportTable_var& table, const TableEditor* previous, bool inverted);

    /// Writes the ids that have changed. May be repeated after a failure.
    HRESULT StoreIds();
    HRESULT StoreRange(int first, int last);
    void Redraw() const;

    const TevIDrwTable_var& Drawn() const { return drawn_; }

    // The range, as last stored.
    int RangeStart() const { return first_; }
    int RangeEnd() const { return last_; }
    bool IsClosed() const { return TableRange{rangeType_} == TableRange::Closed; }

    const TevRawCollint& RowIds() const { return rowIds_; }
    int RowCount() const { return rowIds_.Size(); }
    int RowAt(int position) const { return inverted_ ? RowCount() - position + 1 : position; }
    /// The row that an insertion at this position makes.
    int NewRowAt(int position) const { return inverted_ ? RowAt(position) + 1 : position; }
    bool RowsChanged() const { return rowsChanged_; }

    /// 0 when the table shows no item.
    int FirstItemPosition() const;
    int LastItemPosition() const;
    int LastItem() const { return HasItems() ? rowIds_[LastItemPosition()] : 0; }
    bool HasItems() const { return LastItemPosition() != 0; }

    /// Where a row goes to become the first or the last item.
    int PositionBeforeItems() const { return HasItems() ? FirstItemPosition() : vacancy_; }
    int PositionAfterItems() const { return HasItems() ? LastItemPosition() + 1 : vacancy_; }

    void SetRowId(int position, int id);
    HRESULT InsertRow(int position, int id);
    HRESULT RemoveRow(int position);
    HRESULT MoveRow(int from, int to);
    /// The tables must have as many columns.
    HRESULT TakeRow(TableEditor& source, int from, int to);

    const ColumnIds& Columns() const { return columnIds_; }
    HRESULT InsertColumn(int column, const TevUnicodeString& id);
    HRESULT RemoveColumn(int column);
    HRESULT MoveColumn(int from, int to);

private:
    HRESULT ReadRows(bool inverted);
    HRESULT ReadColumns(const TableEditor* previous);
    void SetEditing(bool editing);
    int EraseId(int position);
    void InsertId(int position, int id);

    TevIReportTable_var table_;
    TevIAnnTableAppExtension_var hooks_;
    TevIDrwTable_var drawn_;
    TevIDrwTableModel_var model_;
    TevIProperty_var properties_;

    TevRawCollint rowIds_;
    bool inverted_ = false;
    bool rowsChanged_ = false;
    int vacancy_ = 1;  ///< Where the items of an emptied table stood among the user's rows.
    int first_ = 0;
    int last_ = 0;
    int rangeType_ = 0;

    const char* columnProperty_ = nullptr;
    ColumnIds columnIds_;
    bool columnsChanged_ = false;
};
