// A drawing table, which is its own model.
#pragma once

#include <deque>

#include "drafting/TevStyle.h"
#include "drafting/TevTable.h"
#include "drafting/Text.h"
#include "scene/Drawings.h"

namespace host {

// Stores a drawing table and answers for it both as the table and as its model, so calls through
// either interface reach the same rows and widths. Changes to the grid touch the table and, while
// events are on, mark it out of date until UpdateAnnotation runs. An optional extension, placed
// under the table as a child, is told of inserted and removed rows and columns and takes part in
// updates. Look, priorities and support plane are kept apart from the grid.
class Table final : public Implements<Placed<Feature>, TevIDrwTable, TevIDrwTableModel,
                                      TevIDrwTableModelEventsManager, TevIDrwAnnotationUpdate, TevIAnnVisuPriority,
                                      TevIDftElementWithStyle, TevIDftAnnotation, TevIAnn3DPosition> {
public:
    // Texts fill the table row by row; cells beyond the last text start empty.
    Table(int rows, int columns, const TevListValTevUnicodeString& texts);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    // Counted from the widths and not from a row, so a table whose rows are all removed keeps its
    // columns.
    int ColumnCount() const { return static_cast<int>(widths_.size()); }
    // Numbers start at 1, so 0 is outside, as is every number in an empty table.
    bool HasRow(int row) const { return row >= 1 && row <= RowCount(); }
    bool HasColumn(int column) const { return column >= 1 && column <= ColumnCount(); }
    /// Null outside the table.
    Cell* CellAt(int row, int column) const;
    // Indexed from 0, unlike the column numbers: column 1 has the first entry.
    const std::vector<double>& Widths() const { return widths_; }
    bool AreEventsOn() const { return eventsOn_; }
    const scene::TableStyle& Look() const { return look_; }
    void SetLook(scene::TableStyle look) { look_ = std::move(look); }
    /// Null for a plain table.
    TevIAnnTableAppExtension_var Extension() const;
    /// The plane of the 3D model that the table lies on; null without one.
    TevBaseUnknown_var Support() { return GetSpecObject(GetAttrKey(kSupportPlane.name), 0); }

    // TevIDrwTable
    HRESULT GetNbRows(int& count) override;
    HRESULT GetNbColumns(int& count) override;
    // The index is the number the new row will have. One past the last row appends, as kAtEnd
    // does.
    HRESULT AddRow(int index, const TevListValTevUnicodeString& texts) override;
    HRESULT AddColumn(int index, const TevListValTevUnicodeString& texts) override;
    // Accepts kAtEnd for the last row.
    HRESULT RemoveRow(int index) override;
    HRESULT RemoveColumn(int index) override;
    HRESULT GetCellObject(int row, int column, const IID& iid, TevBaseUnknown_var& cell) override;
    HRESULT SetColumnWidth(float width, int column, int option) override;
    HRESULT Invert(int mode) override;

    // TevIDrwTableModel
    HRESULT GetSize(int& count, char kind, int option) override;
    // The last argument is the number of the block's first row after the move, not the row to
    // insert before.
    HRESULT MoveRows(int from, int count, int to) override;
    HRESULT MoveColumns(int from, int count, int to) override;
    // The cells themselves change tables, so references to them and their parameter links stay
    // valid.
    HRESULT MoveRowFrom(const TevIDrwTableModel_var& source, int from, int to) override;
    // Null takes the present extension away.
    HRESULT SetAppExtension(const TevIAnnTableAppExtension_var& extension) override;

    // Switching events back on does not catch up: edits made meanwhile have not marked the table
    // out of date.
    void ActivateEvents(bool active) override { eventsOn_ = active; }
    HRESULT UpdateAnnotation() override;

    // Priorities are only stored; setting one does not go through Edited.
    HRESULT SetPriority1(int value) override { return Refused() ? E_FAIL : Copy(value, priority1_); }
    HRESULT GetPriority1(int& value) override { return Refused() ? E_FAIL : Copy(priority1_, value); }
    HRESULT SetPriority2(int value) override { return Refused() ? E_FAIL : Copy(value, priority2_); }
    HRESULT GetPriority2(int& value) override { return Refused() ? E_FAIL : Copy(priority2_, value); }

    HRESULT ApplyStyle(const TevIDftStyle_var& style, int mode, int context) override;
    HRESULT GetStyleTypes(TevListValTevUnicodeString& types) override;

    HRESULT SetSupportPlane(const TevIDibSupportPlane_var& plane) override;

private:
    // SetSupportPlane defines the attribute from this, and Support finds it again by the name.
    static constexpr AttributeDefinition kSupportPlane = {"SupportPlane", Holds::Pointer};

    using Row = std::vector<Ref<Cell>>;

    // Its constant success lets a refusal and a value share one conditional expression.
    static HRESULT Copy(int from, int& to) {
        to = from;
        return S_OK;
    }

    // The second argument is the number, from 1, of the text for the row's first cell.
    Row NewRow(const TevListValTevUnicodeString& texts, int firstText) const;
    Row TakeRow(int row);
    void PutRow(int index, Row cells);
    void Edited();
    void OnRemoved() override;

    std::deque<Row> rows_;  ///< Rows go in and out at both edges, as when a table is split.
    // Its length is the column count, and each row must hold exactly that many cells.
    std::vector<double> widths_;
    // May refer to an extension that is already removed; read it through Extension().
    Ref<Feature> extension_;
    scene::TableStyle look_ = {.name = ""};
    int priority1_ = 0;
    int priority2_ = 0;
    bool eventsOn_ = true;
};

}  // namespace host
