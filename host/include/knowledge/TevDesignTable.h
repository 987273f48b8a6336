// Knowledge design tables: a sheet of values, each column of which drives a parameter.
#pragma once

#include "knowledge/TevParameters.h"

TEV_DECLARE_INTERFACE(TevIDesignTable);
TEV_DECLARE_INTERFACE(TevIDesignTableSheet);
TEV_DECLARE_INTERFACE(TevIKveLinkableAtom);

/// A feature. Each edit raises its modification count or that of its sheet.
class TevIDesignTable : public TevInterface<TevIDesignTable> {
public:
    /// In the table's order, which need not be the sheet's. Empty when it has none.
    virtual TevListValTevUnicodeString GetColumnNames() = 0;

    /// The parameter that a column drives; null without one.
    virtual TevIKveParm_var FindParameter(int option, const TevUnicodeString& columnName) = 0;

    /// The column of the sheet that drives a parameter, from 1; 0 without one.
    virtual int GetColumnIndex(const TevIKveParm_var& parameter) = 0;

    /// Null without one.
    virtual TevIDesignTableSheet_var GetSheet() = 0;
};

/// A feature. Its first line holds the names of the columns.
class TevIDesignTableSheet : public TevInterface<TevIDesignTableSheet> {
public:
    virtual int GetLineCount() = 0;

    /// From the first line down to the column's last value; empty for a column that the sheet lacks.
    virtual TevListValTevUnicodeString GetColumnValues(int column) = 0;
};

/// A parameter that other documents can link to.
class TevIKveLinkableAtom : public TevInterface<TevIKveLinkableAtom> {
public:
    /// The object that stands for the parameter in links; null and E_FAIL without one. `extra` is always null.
    virtual HRESULT GetLinkableObject(TevILinkableObject_var& object, TevBaseUnknown_var& extra) = 0;
};
