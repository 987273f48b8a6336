// The columns of a report's tables.
#pragma once

#include "tables/TableEditor.h"

/// Makes the property columns show `properties`, in this order, around the user's columns. Appends to `added`
/// the columns that are new, and so still empty.
HRESULT MatchColumns(TableEditor& table, const ColumnIds& properties, TevRawCollint& added);

/// Gives each property column the width of its property. E_UNEXPECTED when the host refused any of them; the
/// others have theirs all the same.
HRESULT ApplyWidths(const TableEditor& table, const TevRawColldouble& widths);

/// Moves a row to another table, whose user's columns may differ. Those that stand at the same place among the
/// properties count as the same. For a text that has no such column, the target gets one.
HRESULT CarryRow(TableEditor& source, int from, TableEditor& target, int to);
