// Reconciles the rows, columns and links of all tables with the report.
#include "tables/TableUpdate.h"

#include "base/Traces.h"
#include "tables/Columns.h"

namespace {

/// Gives each item row the number of its line, and removes the rows that have none. The links are trusted before
/// the ids, so that the user's texts stay beside their product even where the tables missed a renumbering.
HRESULT MatchRowsToLines(TableChain& chain, const CellLinker& linker) {
    std::unordered_set<int> shown;
    std::vector<RowPlace> unlinked;
    for (const RowPlace& row : chain.ItemRows()) {
        const int item = linker.ItemLinkedIn(row);
        if (IsItem(item) && shown.insert(item).second) {
            row.SetId(item);
        } else {
            unlinked.push_back(row);
        }
    }
    // From the end, so that a removal moves none of the rows that are still to come.
    for (auto row = unlinked.rbegin(); row != unlinked.rend(); ++row) {
        const bool keep = linker.HasLine(row->Id()) && shown.insert(row->Id()).second;
        if (!keep) TEV_RETURN_IF_FAILED(row->table->RemoveRow(row->position));
    }
    return S_OK;
}

HRESULT AddMissingRows(TableChain& chain, const CellLinker& linker) {
    std::unordered_set<int> shown;
    for (const RowPlace& row : chain.ItemRows()) shown.insert(row.Id());

    bool complete = true;
    RowPlace previous;
    for (const int item : linker.Items()) {
        TEV_TRACE(g_repTrace, "%sManaging Item Number: %d\n", item);
        if (shown.contains(item)) continue;
        TEV_TRACE(g_repTrace, "%sAdd a new item in the representation: %d \n", item);
        TEV_TRACE_SCOPE(g_repTrace, "TevEReportRep::InsertItem", "Item to insert %d\n", {item});
        RowPlace row;
        TEV_RETURN_IF_FAILED(chain.Add(item, row, previous));
        complete &= SUCCEEDED(linker.InitializeRow(row));
        previous = row;
    }
    return complete ? S_OK : E_UNEXPECTED;
}

enum class Relink { NewColumns, AllColumns };

HRESULT FitColumns(TableChain& chain, const CellLinker& linker, Relink relink) {
    bool complete = true;
    for (TableEditor& table : chain.Tables()) {
        TevRawCollint added;
        TEV_RETURN_IF_FAILED(MatchColumns(table, linker.Properties(), added));
        for (int column = 1; column <= table.Columns().Size(); ++column) {
            if (relink == Relink::NewColumns && !added.Contains(column)) continue;
            complete &= SUCCEEDED(linker.InitializeColumn(table, column));
        }
    }
    complete &= SUCCEEDED(ApplyWidthsOf(linker.Report(), chain));
    return complete ? S_OK : E_UNEXPECTED;
}

}  // namespace

HRESULT UpdateTables(TableChain& chain, const CellLinker& linker) {
    // Lines that wait for their renumbering cannot be told apart by number.
    TEV_REQUIRE(std::ranges::adjacent_find(linker.Items(), std::greater_equal()) == linker.Items().end(),
                E_UNEXPECTED);
    chain.FitRanges();
    TEV_RETURN_IF_FAILED(MatchRowsToLines(chain, linker));

    bool complete = SUCCEEDED(FitColumns(chain, linker, Relink::AllColumns));
    complete &= SUCCEEDED(RefreshLinksOf(chain));
    TEV_RETURN_IF_FAILED(chain.Sort());
    complete &= SUCCEEDED(AddMissingRows(chain, linker));
    return complete ? S_OK : E_UNEXPECTED;
}

HRESULT UpdateColumnsOf(TableChain& chain, const CellLinker& linker) {
    return FitColumns(chain, linker, Relink::NewColumns);
}

HRESULT ApplyWidthsOf(const TevIReport_var& report, TableChain& chain) {
    TevRawColldouble widths;
    TEV_REQUIRE_SUCCEEDED(report->GetWidths(widths), E_UNEXPECTED);
    bool applied = true;
    for (const TableEditor& table : chain.Tables()) applied &= SUCCEEDED(ApplyWidths(table, widths));
    return applied ? S_OK : E_UNEXPECTED;
}

HRESULT RefreshLinksOf(TableChain& chain) {
    bool complete = true;
    for (const TableEditor& table : chain.Tables()) complete &= SUCCEEDED(RefreshLinks(table));
    return complete ? S_OK : E_UNEXPECTED;
}
