// The feature that shows a knowledge design table in a view. A plug-in implements it.
#pragma once

#include "knowledge/TevDesignTable.h"

TEV_DECLARE_HANDLE(TevIDesignTableAppExtnNavig);

/// Unless said otherwise, an operation answers E_FAIL when the feature lacks the attribute behind it.
TEV_DECLARE_INTERFACE(TevIDftDesignTable);
class TevIDftDesignTable : public TevInterface<TevIDftDesignTable> {
public:
    /// The knowledge table. Once it is gone, E_FAIL and the output untouched.
    virtual HRESULT SetDesignTable(TevIDesignTable_var table) = 0;
    virtual HRESULT GetDesignTable(TevIDesignTable_var& table) = 0;

    /// Appends one link for each column's parameter. One that cannot be linked keeps its place with a null link.
    /// S_OK without the attribute.
    virtual HRESULT SetParameters(const TevListValTevBaseUnknown_var& parameters) = 0;
    /// Appends one entry for each link, null where it does not resolve.
    virtual HRESULT GetParameters(TevListValTevBaseUnknown_var& parameters) = 0;
    virtual HRESULT ClearParameters() = 0;

    /// Column numbers that the feature keeps for its caller. The getter appends, and is S_OK without the attribute.
    virtual HRESULT AddInsertedColumn(int column) = 0;
    virtual HRESULT GetInsertedColumns(TevRawCollint& columns) = 0;
    virtual HRESULT ClearInsertedColumns() = 0;

    /// The way to the drawing tables. The feature becomes its father.
    virtual HRESULT SetNavig(TevIDesignTableAppExtnNavig_var navig) = 0;
    virtual HRESULT GetNavig(TevIDesignTableAppExtnNavig_var& navig) = 0;
};
