#pragma once

#include <unordered_map>
#include <vector>

#include "TevIReport.h"
#include "TevIReportTable.h"

/// Strikes the rows of a report's items through, or clears them, for the length of one operation that treats many
/// lines. Each table's rows are read once, and only when an item is looked for beyond the tables read so far, so
/// that every strike finds the row and meets the failures that a walk over the tables would.
class RowStrikes {
public:
    explicit RowStrikes(TevIReport_var report) : report_(std::move(report)) {}

    /// Every cell of the item's row in the first table that shows it. S_OK, and nothing changed, where none does.
    HRESULT Strike(int item, bool struck);

private:
    struct Shown {
        TevIReportTable_var table;
        int row;
    };

    HRESULT Find(int item, const Shown*& found);
    HRESULT ReadNextTable();

    TevIReport_var report_;
    bool listed_ = false;
    std::vector<TevIReportTable_var> tables_;
    std::size_t read_ = 0;  ///< The tables whose rows are in the index.
    int inversion_ = 0;
    std::unordered_map<int, Shown> shown_;
};
