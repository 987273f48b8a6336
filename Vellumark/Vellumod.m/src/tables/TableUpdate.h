// Bringing the tables up to date with their report.
#pragma once

#include "tables/CellLinker.h"

/// Afterwards every table has the report's columns, every line has one row with its number as id and its cells
/// linked, and no other item row is left. It assumes nothing of how the tables came to be as they are, so it
/// also repairs what a failed operation left.
HRESULT UpdateTables(TableChain& chain, const CellLinker& linker);

/// Only the columns, with the cells of the new ones.
HRESULT UpdateColumnsOf(TableChain& chain, const CellLinker& linker);

/// The widths of the report in every table, as `ApplyWidths` gives them to one.
HRESULT ApplyWidthsOf(const TevIReport_var& report, TableChain& chain);
HRESULT RefreshLinksOf(TableChain& chain);
