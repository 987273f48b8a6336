#pragma once

#include "Vellumod.h"

TEV_DECLARE_HANDLE(TevIDrwTableModel);

/// Ties a drawing table to the design table that it shows.
class VELLUMOD_API TevIDesignTableAppExtn : public TevBaseUnknown {
public:
    VELLUMOD_INTERFACE_STATICS;

    /// The drawing table, which is this feature's father.
    virtual HRESULT GetTable(TevIDrwTableModel_var& table) = 0;

    /// The way to the design table; null until set.
    virtual HRESULT SetNavig(TevIDesignTableAppExtnNavig_var navig) = 0;
    virtual HRESULT GetNavig(TevIDesignTableAppExtnNavig_var& navig) = 0;
};
