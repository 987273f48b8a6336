// From a report to the features that it is made of, and to its drawing tables.
#pragma once

#include <optional>
#include <vector>

#include "TevINumbering.h"
#include "TevIReportRep.h"
#include "base/Checks.h"
#include "drafting/TevTable.h"

// These give null, or nothing, after a failed check.

TevIReportRep_var RepOf(const TevBaseUnknown_var& report, SourceLine where = SourceLine::Here());
TevINumbering_var NumberingOf(const TevBaseUnknown_var& report, SourceLine where = SourceLine::Here());

/// The drawing table of every report table, in item order; all of them or nothing.
std::optional<std::vector<TevIDrwTable_var>> DrawingTablesOf(const TevIReportRep_var& rep);

/// Stores the inversion and, when it changes, turns every table over. It decides how the row ids of all tables
/// are read, so when one cannot follow, nothing changes.
HRESULT ChangeInversion(const TevIReportRep_var& rep, bool inverted);

/// As `TevIReportRep::OnAfterItemRemoved` for each item in turn, but in one edit of the tables, and with every
/// item numbered as it was before the first of these lines was taken out. The tables define it.
HRESULT OnAfterItemsRemoved(const TevIReportRep_var& rep, const std::vector<int>& items);

/// Takes every item row out of the tables, for a report that has no line left. Rows that an interrupted removal
/// left behind go too, so that new lines do not take them over. The tables define it.
HRESULT OnAfterAllItemsRemoved(const TevIReportRep_var& rep);
