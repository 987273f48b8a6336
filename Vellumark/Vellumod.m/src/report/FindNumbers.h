// Find numbers: what the engineering bill of material calls each of its instances.
#pragma once

#include "report/TevProductScan.h"

/// Whether a report with these columns shows find numbers.
bool ShowsFindNumbers(const TevListValTevUnicodeString& ids, const TevListValTevUnicodeString& titles);

/// Appends a text for each engineering instance of a scanned reference, empty where it has no find number.
HRESULT ListFindNumbers(const TevProductScan::Entry& entry, TevListValTevUnicodeString& findNumbers);
