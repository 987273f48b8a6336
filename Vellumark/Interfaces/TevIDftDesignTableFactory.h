#pragma once

#include "Vellumod.h"

TEV_DECLARE_HANDLE(TevIDesignTable);
TEV_DECLARE_HANDLE(TevIDftDesignTable);

/// The design tables of a view.
class VELLUMOD_API TevIDftDesignTableFactory : public TevBaseUnknown {
public:
    VELLUMOD_INTERFACE_STATICS;

    /// Shows a knowledge design table as a new drawing table at x and y, and lists it. E_FAIL with nothing
    /// made when it has no columns; E_UNEXPECTED with nothing made when it has no sheet, or a column without a
    /// linkable parameter; E_INVALIDARG with nothing made for a position that is not finite.
    virtual HRESULT CreateDesignTable(TevIDesignTable_var knowledgeTable, const double position[2],
                                      TevIDftDesignTable_var& designTable) = 0;

    virtual HRESULT AddDesignTable(TevIDftDesignTable_var designTable) = 0;

    /// Appends to the list; E_FAIL on a view that never had a design table.
    virtual HRESULT GetDesignTables(TevListValTevBaseUnknown_var& designTables) = 0;

    /// Takes one off the list without deleting it; S_FALSE when it is not listed.
    virtual HRESULT RemoveDesignTable(TevIDftDesignTable_var designTable) = 0;
};
