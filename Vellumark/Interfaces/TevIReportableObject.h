#pragma once

#include "Vellumod.h"

/// Marks a product that can be reported. Only whether an object answers it matters.
class VELLUMOD_API TevIReportableObject : public TevBaseUnknown {
public:
    VELLUMOD_INTERFACE_STATICS;

    virtual HRESULT Reserved1() = 0;
    virtual HRESULT Reserved2() = 0;
};
