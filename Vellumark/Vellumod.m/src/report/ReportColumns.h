#pragma once

#include "Vellumod.h"

TEV_DECLARE_HANDLE(TevIKveParm);

/// The ids of a report's columns, and the parameters that hold their titles. Header cells link to these, so
/// a column that stays keeps its parameter.
class ReportColumns {
public:
    explicit ReportColumns(TevBaseUnknown_var report) : report_(std::move(report)) {}

    /// These append, in column order.
    HRESULT GetFormatIDs(TevListValTevUnicodeString& ids) const;
    HRESULT GetTitleParms(TevListValTevIKveParm_var& parms) const;
    HRESULT GetPropertiesTitles(TevListValTevUnicodeString& titles) const;

    /// Turns the columns `current` into `wanted`. A new parameter has its id as title.
    HRESULT Reconcile(TevListValTevUnicodeString current, const TevListValTevUnicodeString& wanted) const;

    /// One title for each parameter, else E_INVALIDARG.
    HRESULT SetPropertiesTitles(const TevListValTevUnicodeString& titles) const;

private:
    TevBaseUnknown_var report_;
};
