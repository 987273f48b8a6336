#pragma once

#include "Vellumod.h"

TEV_DECLARE_HANDLE(TevIKveParm);

/// The ids of a report's columns, the parameters that hold their titles, and their widths. Header cells link to
/// the parameters, so a column that stays keeps its parameter.
class ReportColumns {
public:
    explicit ReportColumns(TevBaseUnknown_var report) : report_(std::move(report)) {}

    /// These append, in column order.
    HRESULT GetFormatIDs(TevListValTevUnicodeString& ids) const;
    HRESULT GetTitleParms(TevListValTevIKveParm_var& parms) const;
    HRESULT GetPropertiesTitles(TevListValTevUnicodeString& titles) const;

    /// Empty when none are stored, or when they cannot be read.
    TevRawColldouble GetWidths() const;
    HRESULT SetWidths(const TevRawColldouble& widths) const;

    /// Makes the columns these, one title and one width for each id. A parameter whose id stays is kept, moved
    /// where its column goes. When a step fails, the columns are put back as they were, as far as the host lets
    /// them; E_INVALIDARG for an id that no parameter can be named after.
    HRESULT Change(const TevListValTevUnicodeString& ids, const TevListValTevUnicodeString& titles,
                   const TevRawColldouble& widths) const;

private:
    struct Stored;

    HRESULT Read(Stored& stored) const;
    HRESULT Apply(const Stored& former, const TevListValTevUnicodeString& ids,
                  const TevListValTevUnicodeString& titles, const TevRawColldouble& widths,
                  TevListValTevIKveParm_var& made) const;
    void Restore(const Stored& former, const TevListValTevIKveParm_var& made) const;
    HRESULT SetPropertiesTitles(const TevListValTevUnicodeString& titles) const;

    TevBaseUnknown_var report_;
};
