#pragma once

#include <deque>
#include <vector>

#include "TevIReportRep.h"
#include "tables/TableEditor.h"

/// A row of one of the tables, good until the next edit.
struct RowPlace {
    TableEditor* table = nullptr;
    int position = 0;

    explicit operator bool() const { return table != nullptr; }
    int Id() const { return table->RowIds()[position]; }
    int Row() const { return table->RowAt(position); }
    void SetId(int id) const { table->SetRowId(position, id); }
};

/// All tables of a report as one run of item rows, for the length of one operation.
///
/// After an insertion, a removal or a move, rows cross the borders so that only the last table changes its size.
/// They do not cross between tables with different columns, where the user's texts would find no place: there
/// the earlier table changes its size.
class TableChain {
public:
    /// Fails for a report without tables, and when a table's ids do not match its rows or columns.
    HRESULT Open(const TevIReportRep_var& rep);

    /// Writes the ids, and ranges that follow one another. May be repeated after a failure.
    HRESULT Store();

    std::deque<TableEditor>& Tables() { return tables_; }
    std::vector<RowPlace> ItemRows();

    /// Null when no row shows the item.
    RowPlace Find(int item);

    /// Gives an empty row to an item that has none. No other item changes its number or its table.
    /// `after`, the row that the previous Add gave to a lower item, with no row moved since, spares the search
    /// the rows before it, so that items added in ascending order cost the rows once in all.
    HRESULT Add(int item, RowPlace& added, RowPlace after = {});

    /// These renumber the other rows as the report will renumber its lines. When they fail, no row has moved.
    HRESULT Insert(int item);
    HRESULT Remove(int item);
    HRESULT Move(int from, int to);

    /// As a removal of each item in turn, but with every item numbered as it was before the first of them went.
    /// An item whose row cannot be taken out is passed over, and makes the result E_UNEXPECTED.
    HRESULT RemoveEach(const std::vector<int>& items);

    /// Takes out every item row, whether a line holds its item or not.
    HRESULT RemoveAll();

    /// Puts the item rows in the order of their ids.
    HRESULT Sort();

    /// Makes the ranges end at the last item, unless the numbers beyond it have to stay reserved.
    void FitRanges();

private:
    using Run = std::vector<TableEditor*>;

    RowPlace FindFrom(int item, RowPlace after = {});
    RowPlace FindNear(int item, RowPlace near);
    std::deque<TableEditor>::iterator PlaceOf(const TableEditor* table);
    HRESULT Append(int item, RowPlace& added);
    void Shift(int from, int delta);
    void CloseGaps(std::vector<int> removed);
    Run RunFrom(const TableEditor* start);
    HRESULT StoreRanges();
    TableEditor* LastWithItems();

    std::deque<TableEditor> tables_;
    bool keepNumbers_ = false;
    bool appendAtEdge_ = false;  ///< Also in the inverted tables of older documents, which grow at the top.
    int rangeEnd_ = 0;           ///< Beyond the last item where that leaves a gap.
    bool rangesChanged_ = false;
};
