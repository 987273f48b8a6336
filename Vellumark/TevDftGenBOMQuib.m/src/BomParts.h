// The features among which a bill of material is spread, as the programming interface reaches them.
#pragma once

#include "TevIDftBOM.h"
#include "TevIReport.h"
#include "base/Reports.h"

// Each gives null after a failed check.

TevIDftBOM_var BomOf(const TevBaseUnknown_var& feature, SourceLine where = SourceLine::Here());
TevIReport_var ReportOf(const TevBaseUnknown_var& feature, SourceLine where = SourceLine::Here());

/// That of the last report table. A bill of material without tables is a failed check too.
TevIDrwTable_var LastDrawingTableOf(const TevIReportRep_var& rep);
