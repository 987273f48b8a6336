// Fits a table's columns to the report's properties, or to those of another table.
#include "tables/Columns.h"

#include "base/Drafting.h"
#include "base/ScopeGuard.h"

namespace {

constexpr int kColumnWidthOption = 1;

/// The user's columns keep their places, and the properties fill the others in order.
ColumnIds WantedColumns(const ColumnIds& columns, const ColumnIds& properties) {
    ColumnIds wanted;
    auto next = properties.begin();
    for (const TevUnicodeString& id : columns) {
        if (id.IsEmpty()) {
            wanted.Append(id);
        } else if (next != properties.end()) {
            wanted.Append(*next++);
        }
    }
    while (next != properties.end()) wanted.Append(*next++);
    return wanted;
}

bool IsUsersColumn(const TableEditor& table, int column) {
    return column <= table.Columns().Size() && table.Columns()[column].IsEmpty();
}

/// Inserts user's columns until both tables have the same, and lists them from right to left.
HRESULT AlignColumns(TableEditor& one, TevRawCollint& addedToOne, TableEditor& other, TevRawCollint& addedToOther) {
    for (int column = 1; column <= std::max(one.Columns().Size(), other.Columns().Size()); ++column) {
        const bool oneHasIt = IsUsersColumn(one, column);
        if (oneHasIt == IsUsersColumn(other, column)) continue;
        TableEditor& lacking = oneHasIt ? other : one;
        TEV_REQUIRE(column <= lacking.Columns().Size() + 1, E_UNEXPECTED);
        TEV_RETURN_IF_FAILED(lacking.InsertColumn(column, ""));
        (oneHasIt ? addedToOther : addedToOne).InsertAt(1, column);
    }
    TEV_REQUIRE(one.Columns() == other.Columns(), E_UNEXPECTED);
    return S_OK;
}

/// Nothing when the cell cannot be read.
std::optional<TevUnicodeString> TextOf(const TableEditor& table, int position, int column) {
    const auto cell = CellOf<TevIDftText>(table.Drawn(), table.RowAt(position), column);
    TevUnicodeString text;
    TEV_REQUIRE(cell && SUCCEEDED(cell->GetString(text)), std::nullopt);
    return text;
}

void CopyTitle(const TableEditor& source, const TableEditor& target, int column) {
    const int from = source.RowIds().Locate(kTitleRowId);
    const int to = target.RowIds().Locate(kTitleRowId);
    if (from == 0 || to == 0) return;
    const auto title = TextOf(source, from, column);
    const auto cell = CellOf<TevIDftText>(target.Drawn(), target.RowAt(to), column);
    Check(title && cell && SUCCEEDED(cell->SetString(*title)));
}

}  // namespace

HRESULT MatchColumns(TableEditor& table, const ColumnIds& properties, TevRawCollint& added) {
    const ColumnIds wanted = WantedColumns(table.Columns(), properties);
    for (int column = 1; column <= wanted.Size(); ++column) {
        const int found = table.Columns().Locate(wanted[column], column);
        if (found == 0) {
            TEV_RETURN_IF_FAILED(table.InsertColumn(column, wanted[column]));
            added.Append(column);
        } else if (found != column) {
            TEV_RETURN_IF_FAILED(table.MoveColumn(found, column));
        }
    }
    while (table.Columns().Size() > wanted.Size()) TEV_RETURN_IF_FAILED(table.RemoveColumn(table.Columns().Size()));
    return S_OK;
}

HRESULT ApplyWidths(const TableEditor& table, const TevRawColldouble& widths) {
    TEV_REQUIRE(widths.Size() <= table.Columns().Size(), E_UNEXPECTED);
    // A refused width leaves the table behind the report, but it need not leave the other columns behind too.
    bool applied = true;
    for (int column = 1; column <= table.Columns().Size(); ++column) {
        const int property = PropertyNumberOf(table.Columns(), column);
        if (property == 0) continue;
        TEV_REQUIRE(property <= widths.Size(), E_UNEXPECTED);
        // An older document may hold a width that no table can take; the column keeps the one that it shows.
        if (!IsColumnWidth(widths[property])) continue;
        const auto width = static_cast<float>(widths[property]);
        applied &= Check(SUCCEEDED(table.Drawn()->SetColumnWidth(width, column, kColumnWidthOption)));
    }
    table.Redraw();
    return applied ? S_OK : E_UNEXPECTED;
}

HRESULT CarryRow(TableEditor& source, int from, TableEditor& target, int to) {
    // The host moves a row only between tables of as many columns, so each borrows those that it lacks.
    TevRawCollint borrowedBySource;
    TevRawCollint borrowedByTarget;
    const ScopeGuard giveBack([&] {
        for (const int column : borrowedBySource) source.RemoveColumn(column);
        for (const int column : borrowedByTarget) target.RemoveColumn(column);
    });
    TEV_RETURN_IF_FAILED(AlignColumns(source, borrowedBySource, target, borrowedByTarget));
    TEV_RETURN_IF_FAILED(target.TakeRow(source, from, to));

    for (const int column : std::exchange(borrowedByTarget, {})) {
        if (const auto text = TextOf(target, to, column); text && text->IsEmpty()) {
            borrowedByTarget.Append(column);
        } else {
            CopyTitle(source, target, column);
        }
    }
    return S_OK;
}
