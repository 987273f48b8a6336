// Reads a knowledge design table, and writes it into a drawing table.
#include "TevDftDesignTable.m/src/DesignTableContent.h"

#include "base/Checks.h"
#include "drafting/TevText.h"

namespace {

// Copies a knowledge design table into memory and then sizes and fills a drawing table from that
// copy. Read takes one parameter for each column name and stores its link and its texts at the
// same position, with row 1 for the parameter's name. Fill writes to rows that it expects to find,
// so FitRows has to run before it.
TevBaseUnknown_var LinkOf(const TevIKveLinkableAtom_var& parameter) {
    TevILinkableObject_var link;
    TevBaseUnknown_var extra;
    parameter->GetLinkableObject(link, extra);
    return link;
}

/// A cell without a text is passed over. One that the host fails to give may still show an old value.
HRESULT WriteCell(const TevIDrwTable_var& table, int row, int column, const TevUnicodeString& text) {
    TevIDftText_var cell;
    const HRESULT found = table->GetCellObject(row, column, IID_TevIDftText, cell);
    // E_NOINTERFACE is the one failure let through; the handle is then null and the write below is
    // skipped.
    TEV_REQUIRE(SUCCEEDED(found) || found == E_NOINTERFACE, E_UNEXPECTED);
    if (cell) TEV_REQUIRE_SUCCEEDED(cell->SetString(text), E_UNEXPECTED);
    return S_OK;
}

}  // namespace

HRESULT DesignTableContent::Read(const TevIDesignTable_var& knowledgeTable,
                                 const TevListValTevUnicodeString& columnNames) {
    const TevIDesignTableSheet_var sheet = knowledgeTable->GetSheet();
    TEV_REQUIRE_HANDLE(sheet, E_UNEXPECTED);
    // A sheet that reports 0 lines still gets one row, because the header is written to row 1 of
    // each column.
    rowCount_ = std::max(sheet->GetLineCount(), kHeaderRow);

    for (const TevUnicodeString& name : columnNames) {
        const TevIKveParm_var parameter = knowledgeTable->FindParameter(0, name);
        const TevIKveLinkableAtom_var linkable = parameter;
        TEV_REQUIRE_HANDLE(linkable, E_UNEXPECTED);
        // A null link is appended too, so that links_ and texts_ stay in step.
        links_.Append(LinkOf(linkable));

        const auto values = sheet->GetColumnValues(knowledgeTable->GetColumnIndex(parameter));
        TevListValTevUnicodeString texts(rowCount_, "");
        // Pads or cuts the column to the sheet's height: with 4 rows, 2 values leave rows 3 and 4
        // empty, and 6 values lose the last two.
        std::copy_n(values.begin(), std::min(values.Size(), rowCount_), texts.begin());
        // Replaces the sheet's own text in row 1.
        texts[kHeaderRow] = parameter->GetParmName();
        texts_.Append(std::move(texts));
    }
    return S_OK;
}

HRESULT DesignTableContent::FitRows(const TevIDrwTable_var& table) const {
    int rows = 0;
    int columns = 0;
    TEV_REQUIRE_SUCCEEDED(table->GetNbRows(rows), E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(table->GetNbColumns(columns), E_UNEXPECTED);

    // As wide as the table itself, which may have more columns than the content when the drafter
    // inserted some.
    const TevListValTevUnicodeString emptyRow(columns, "");
    for (; rows < rowCount_; ++rows)
        TEV_REQUIRE_SUCCEEDED(table->AddRow(TevIDrwTable::kAtEnd, emptyRow), E_UNEXPECTED);
    for (; rows > rowCount_; --rows) TEV_REQUIRE_SUCCEEDED(table->RemoveRow(TevIDrwTable::kAtEnd), E_UNEXPECTED);
    return S_OK;
}

HRESULT DesignTableContent::Fill(const TevIDrwTable_var& table) const {
    for (int column = 1; column <= ColumnCount(); ++column) {
        for (int row = 1; row <= rowCount_; ++row)
            TEV_RETURN_IF_FAILED(WriteCell(table, row, column, texts_[column][row]));
    }
    return S_OK;
}
