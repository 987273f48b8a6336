#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "TevIReport.h"
#include "TevIReportLine.h"
#include "tables/TableChain.h"

/// Links cells to the parameters that hold their values. It reads the report once, for one operation.
///
/// A cell that cannot be linked makes the result a failure, but the other cells are still linked.
class CellLinker {
public:
    HRESULT Open(const TevIReportRep_var& rep);

    const TevIReport_var& Report() const { return report_; }
    const ColumnIds& Properties() const { return properties_; }

    /// The item number of each line, in list order.
    const std::vector<int>& Items() const { return items_; }
    bool HasLine(int item) const { return lineOfItem_.contains(item); }

    /// The item whose line the cells of a row are linked to; 0 when that is no line of the report.
    int ItemLinkedIn(RowPlace row) const;

    /// Links the cells of a new row.
    HRESULT InitializeRow(RowPlace row) const;

    /// Links each cell of a column that is not linked to its parameter yet. Leaves the user's columns alone.
    HRESULT InitializeColumn(const TableEditor& table, int column) const;

private:
    struct Cell;

    HRESULT ReadLines();
    HRESULT LinkTitle(const Cell& cell, const TevUnicodeString& id, int property) const;
    HRESULT LinkValue(const Cell& cell, const TevUnicodeString& id, int item, bool newRow) const;

    TevIReport_var report_;
    ColumnIds properties_;
    TevListValTevUnicodeString titles_;
    TevUnicodeString noValueSymbol_;

    std::vector<int> items_;
    /// Between an insertion and the renumbering two lines have one number. The first is the new one.
    std::unordered_map<int, TevIReportLine_var> lineOfItem_;
    std::unordered_map<const TevBaseUnknown*, int> itemOfLine_;

    /// The items that the last build left struck through or blank, whichever the option asks for.
    std::unordered_set<int> goneItems_;
    bool strikeGoneItems_ = false;
};

/// Has every cell of a table show the current values of its links, also where the user typed over them.
HRESULT RefreshLinks(const TableEditor& table);
