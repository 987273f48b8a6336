// What a drawing table is to show of a knowledge design table. It is read whole before any table is made or
// changed, so a knowledge table that cannot be shown leaves the drawing as it is.
#pragma once

#include "drafting/TevTable.h"
#include "knowledge/TevDesignTable.h"

class DesignTableContent {
public:
    static constexpr int kHeaderRow = 1;

    /// A failed check and E_UNEXPECTED when the sheet is missing or a column has no linkable parameter.
    HRESULT Read(const TevIDesignTable_var& knowledgeTable, const TevListValTevUnicodeString& columnNames);

    int RowCount() const { return rowCount_; }
    int ColumnCount() const { return links_.Size(); }

    /// The name of the column's parameter.
    const TevUnicodeString& Header(int column) const { return texts_[column][kHeaderRow]; }

    /// For each column the object that stands for its parameter; null without one.
    const TevListValTevBaseUnknown_var& Links() const { return links_; }

    /// Appends or removes bottom rows until the table has RowCount() of them.
    HRESULT FitRows(const TevIDrwTable_var& table) const;

    /// Writes every cell of the table's first ColumnCount() columns.
    HRESULT Fill(const TevIDrwTable_var& table) const;

private:
    int rowCount_ = 0;
    TevListValTevBaseUnknown_var links_;
    TevList<TevListValTevUnicodeString> texts_;  ///< By column, then by row.
};
