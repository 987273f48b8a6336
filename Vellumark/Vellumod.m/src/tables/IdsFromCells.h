// Tells the rows and columns of a report table by what their cells are linked to, where its stored ids cannot.
#pragma once

#include "TevIReportTable.h"
#include "tables/TableProperties.h"

/// The property id of each column of `table`, empty for one of the user's: a column shows the first property whose
/// parameter, a title's or a line's, one of its cells is linked to. A column with no linked cell is the user's.
HRESULT ColumnIdsFromCells(const TevIReportTable_var& table, ColumnIds& ids);

/// The id of each drawn row of `table`, from the top, where `ids`, as the table stores them in that order, are not
/// one for each row: an edit of the rows that the host did not let them follow leaves them short or long.
/// `inverted`: the title row is at the bottom.
///
/// The ids keep their order, and the rows are paired with them as their cells fit best: a row linked to the
/// report's titles, to a line of the report or to a line that is gone shows the report, while a row that shows
/// nothing of it is the user's, or one whose values were taken out. Rows that no id is left for take the id that
/// their cells tell, and a row that tells none is the user's. On failure, `ids` are as they were.
HRESULT RowIdsFromCells(const TevIReportTable_var& table, bool inverted, TevRawCollint& ids);
