#pragma once

#include "TevListIterator.h"

/// Leads from a design table, its father, to the drawing tables that show it.
class VELLUMOD_API TevIDesignTableAppExtnNavig : public TevBaseUnknown {
public:
    VELLUMOD_INTERFACE_STATICS;

    /// Lists an application extension, and has the design table subscribe to the deletion of those listed.
    virtual HRESULT AddAppExtn(TevIDesignTableAppExtn_var extension) = 0;

    /// S_OK also when it was not listed.
    virtual HRESULT RemoveAppExtn(TevBaseUnknown* extension) = 0;

    virtual TevListIterator GetAppExtnList() = 0;
};
