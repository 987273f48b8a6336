// Strikes the rows of many lines through with one reading of each table.
#include "report/RowStrikes.h"

#include "TevIReportRep.h"
#include "base/Drafting.h"
#include "base/Lists.h"
#include "base/Reports.h"

HRESULT RowStrikes::Strike(int item, bool struck) {
    const Shown* shown = nullptr;
    TEV_RETURN_IF_FAILED(Find(item, shown));
    if (!shown) return S_OK;

    int first = 0, last = 0, columns = 0;
    TEV_RETURN_IF_FAILED(shown->table->GetFirstReportItem(first));
    TEV_RETURN_IF_FAILED(shown->table->GetLastReportItem(last));
    TEV_REQUIRE(first <= item && item <= last, E_UNEXPECTED);
    const TevIDrwTable_var drawingTable = DrawingTableOf(shown->table);
    if (!drawingTable) return E_UNEXPECTED;
    TEV_REQUIRE_SUCCEEDED(drawingTable->GetNbColumns(columns), E_UNEXPECTED);

    for (int column = 1; column <= columns; ++column) {
        TEV_RETURN_IF_FAILED(SetStrikeThrough(drawingTable, shown->row, column, struck));
    }
    return S_OK;
}

HRESULT RowStrikes::Find(int item, const Shown*& found) {
    if (!listed_) {
        tables_ = All<TevIReportTable>(report_->GetReportTables());
        const TevIReportRep_var rep = RepOf(report_);
        if (!tables_.empty() && (!rep || FAILED(rep->GetInversion(inversion_)))) return E_UNEXPECTED;
        listed_ = true;
    }
    auto shown = shown_.find(item);
    while (shown == shown_.end() && read_ < tables_.size()) {
        TEV_RETURN_IF_FAILED(ReadNextTable());
        shown = shown_.find(item);
    }
    found = shown == shown_.end() ? nullptr : &shown->second;
    return S_OK;
}

/// The rows that the next table shows. An item that an earlier table shows keeps its row there.
HRESULT RowStrikes::ReadNextTable() {
    const TevIReportTable_var& table = tables_[read_];
    TEV_REQUIRE_HANDLE(table, E_UNEXPECTED);
    TevRawCollint ids;
    TEV_REQUIRE_SUCCEEDED(table->GetRowIDs(ids), E_UNEXPECTED);
    // Where a table shows an item twice, the row is the first as the table stores them, from the title's side.
    for (int i = 1; i <= ids.Size(); ++i) {
        const int row = inversion_ ? ids.Size() - i + 1 : i;
        shown_.emplace(ids[row], Shown{table, row});
    }
    ++read_;
    return S_OK;
}
