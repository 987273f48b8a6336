// What a report stores on each of its drawing tables.
#pragma once

#include "base/Names.h"
#include "base/Properties.h"

namespace TableProperty {
/// The id of each row, in the order of the upright table whether or not it is inverted.
inline constexpr const char* kRowIds = "RowIDs";
inline constexpr const char* kFirstItem = "FirstReportItem";
inline constexpr const char* kLastItem = "LastReportItem";
inline constexpr const char* kRangeType = "RepType";
/// The property id of each column of the first table, empty for a column of the user's.
inline constexpr const char* kColumnIds = "ColumnIDs";
/// The same for a later table, in which the user may have made other columns.
inline constexpr const char* kLocalColumnIds = "LocalColumnIDs";
}  // namespace TableProperty

using ColumnIds = TevListValTevUnicodeString;

constexpr bool IsItem(int rowId) { return rowId > kUserRowId; }

constexpr bool IsTableRange(int type) {
    return type == ToInt(TableRange::Open) || type == ToInt(TableRange::Closed);
}

/// Which of the report's properties a column shows, from 1; 0 for a column of the user's or one not listed.
inline int PropertyNumberOf(const ColumnIds& columns, int column) {
    if (column < 1 || column > columns.Size() || columns[column].IsEmpty()) return 0;
    return column - static_cast<int>(std::count(columns.begin(), columns.begin() + column, ""));
}
