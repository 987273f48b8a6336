// Item numbers: how they are labelled, and whether they survive a removal.
#pragma once

#include <optional>

#include "TevIReport.h"
#include "base/Names.h"

TevUnicodeString ItemLabel(int item, LabelType type);

/// The item that a label stands for; 0 for a text that is no label of this type.
int ItemOfLabel(const TevUnicodeString& label, LabelType type);

/// The parameter that holds a line's value of a property; null after a failed check when it has none.
TevIKveParm_var ParameterOf(const TevIReportLine_var& line, const TevUnicodeString& property);

// These give nothing, after a failed check, when the setting cannot be read.

std::optional<LabelType> LabelTypeOf(const TevIReport_var& report);
std::optional<DeletedProducts> DeletedProductsOf(const TevIReportRep_var& rep);

/// Whether a removal leaves a gap in the numbers: by the option, or by the attribute of older documents.
std::optional<bool> ItemsKeepTheirNumbers(const TevIReportRep_var& rep);

/// Whether that attribute exists, whatever its value.
bool HasLegacyNumberKeeping(const TevIReportRep_var& rep);

/// Sets the attribute of older documents to 0 where it exists, so that the option alone decides.
HRESULT ResetLegacyNumberKeeping(const TevIReportRep_var& rep);
