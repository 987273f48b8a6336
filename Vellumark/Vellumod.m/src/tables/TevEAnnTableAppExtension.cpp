// Keeps a report table's row and column ids in step with the user's edits, and guards what the report shows.
#include "tables/TevEAnnTableAppExtension.h"

#include "TevIReport.h"
#include "TevIReportRep.h"
#include "base/Attribute.h"
#include "tables/TableProperties.h"
#include "tables/TevEReportTable.h"

namespace {

/// Mirrors the host's insertion of rows or columns. A position that the list cannot have adds nothing.
template <class Id>
void InsertIds(TevList<Id>& ids, int position, int count, const Id& id) {
    if (position == TevIDrwTable::kAtEnd) position = ids.Size() + 1;
    if (position < 1 || position > ids.Size() + 1) return;
    for (int i = 0; i < count; ++i) ids.InsertAt(position, id);
}

/// The ids of a table's columns: a later table's own, else those that the report's first table keeps.
struct Columns {
    TevIReportRep_var rep;
    TevIProperty_var properties;
    ColumnIds ids;
    bool local = false;
    bool stored = true;  ///< Else read from the cells, which already show the edit that is being reported.

    /// `added`: the columns that the host has just inserted, which the stored ids do not show yet.
    /// S_FALSE for a table that is left over from a report, since another of its tables was deleted.
    HRESULT Read(const TevIReportTable_var& table, int added = 0) {
        properties = PropertiesOf(table);
        if (!properties) return E_UNEXPECTED;
        TEV_RETURN_IF_FAILED(table->GetReportRep(rep));
        const TevListIterator tables = rep->GetReportTables();
        if (tables.Size() == 0) return S_FALSE;
        // A table made to follow keeps ids of its own also once it is in front: written as the report's, they
        // would hide that the first table left, before the report has heard it or taken this one for its first.
        local = !tables.CurrentItem()->IsEqual(table.get()) || WasMadeToFollow(properties);
        if (local) return ReadLocalColumnIds(table, ids, stored, added);
        TEV_RETURN_IF_FAILED(rep->GetColumnIDs(ids));
        return FitColumnIds(table, added, ids, stored);
    }

    void Write() const {
        if (local) {
            Check(SUCCEEDED(WriteSequence(properties, TableProperty::kLocalColumnIds, ids)));
        } else {
            rep->SetColumnIDs(ids);
        }
    }
};

}  // namespace

void TevEAnnTableAppExtension::PostInsertRows(int position, int count) {
    if (editedByLibrary_) return;
    const TevIReportTable_var table = this;
    TEV_REQUIRE_HANDLE(table);
    InsertRowIds(table, position, count, kUserRowId);
}

void TevEAnnTableAppExtension::PostRemoveRow(int position) {
    if (editedByLibrary_) return;
    const TevIReportTable_var table = this;
    TEV_REQUIRE_HANDLE(table);
    RemoveRowId(table, position);
}

void TevEAnnTableAppExtension::PostInsertColumns(int position, int count) {
    Columns columns;
    if (editedByLibrary_ || columns.Read(this, count) != S_OK) return;
    if (columns.stored) InsertIds(columns.ids, position, count, TevUnicodeString());
    columns.Write();
}

void TevEAnnTableAppExtension::PostRemoveColumn(int position) {
    Columns columns;
    if (editedByLibrary_ || columns.Read(this, -1) != S_OK) return;
    // The user cannot remove a listed column of the first table.
    if (!columns.local) return;
    if (columns.stored) {
        if (position < 1 || position > columns.ids.Size()) return;
        columns.ids.RemovePosition(position);
    }
    columns.Write();
}

bool TevEAnnTableAppExtension::IsRowRemovable(int row) {
    const TevIReportTable_var table = this;
    TEV_REQUIRE_HANDLE(table, false);
    // Ids that the host did not let follow an edit of the rows could pass the user's rows off as items.
    TevRawCollint ids;
    bool inStep = true;
    if (FAILED(ReadRowIds(table, ids, inStep))) return false;
    if (!inStep) return row >= 1 && row <= ids.Size() && ids[row] == kUserRowId;
    int titleRow = 0;
    if (table->GetTitleRow(titleRow) != S_OK || row == titleRow) return false;
    int item = 0;
    return SUCCEEDED(table->GetItemOfRow(row, item)) && item == kUserRowId;
}

bool TevEAnnTableAppExtension::IsColumnRemovable(int column) {
    Columns columns;
    if (const HRESULT read = columns.Read(this); read != S_OK) return read == S_FALSE;
    // A listed column, the user's included, keeps the ids in step with the columns that remain.
    return column < 1 || column > columns.ids.Size();
}

bool TevEAnnTableAppExtension::IsRowAndColumnRemovable(int row, int column) {
    return Check(IsRowRemovable(row)) && Check(IsColumnRemovable(column));
}

void TevEAnnTableAppExtension::Reset() {
    const TevIReportTable_var table = this;
    TEV_REQUIRE_HANDLE(table);
    table->RemoveRepresentationProperties();
}

HRESULT TevEAnnTableAppExtension::DoPreProcessColumnSize(float width, int column, int) {
    const Attribute link(this, "ReportRep");
    TEV_REQUIRE_HANDLE(link, E_UNEXPECTED);
    const TevIReportRep_var rep = link.Feature();
    TevIReport_var report;
    if (rep) rep->GetReport(report);
    if (!report) return S_OK;

    Columns columns;
    TEV_RETURN_IF_FAILED(columns.Read(this));
    TevRawColldouble widths;
    TEV_REQUIRE_SUCCEEDED(report->GetWidths(widths), E_UNEXPECTED);
    const int property = PropertyNumberOf(columns.ids, column);
    if (property < 1 || property > widths.Size()) return S_OK;
    widths[property] = width;
    TEV_REQUIRE_SUCCEEDED(report->SetWidths(widths), E_UNEXPECTED);
    return S_OK;
}
