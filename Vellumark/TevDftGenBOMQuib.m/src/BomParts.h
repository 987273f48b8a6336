// The features among which a bill of material is spread, as the programming interface reaches them.
#pragma once

#include <optional>
#include <vector>

#include "TevIDftBOM.h"
#include "TevINumbering.h"
#include "TevIReport.h"
#include "TevIReportRep.h"
#include "base/Checks.h"
#include "drafting/TevTable.h"

// Each gives null, or nothing, after a failed check.

TevIDftBOM_var BomOf(const TevBaseUnknown_var& feature, SourceLine where = SourceLine::Here());
TevIReport_var ReportOf(const TevBaseUnknown_var& feature, SourceLine where = SourceLine::Here());
TevIReportRep_var RepOf(const TevBaseUnknown_var& feature, SourceLine where = SourceLine::Here());
TevINumbering_var NumberingOf(const TevBaseUnknown_var& feature, SourceLine where = SourceLine::Here());

/// The drawing table of every report table, in item order; all of them or nothing.
std::optional<std::vector<TevIDrwTable_var>> DrawingTablesOf(const TevIReportRep_var& rep);

/// The last of them. A bill of material without tables is a failed check too.
TevIDrwTable_var LastDrawingTableOf(const TevIReportRep_var& rep);

/// Turns every table over, after the inversion was changed from `former`. The inversion decides how the rows of
/// all tables are read, so when one cannot follow, the tables and the inversion go back to what they were.
HRESULT FlipTables(const TevIReportRep_var& rep, int former);
