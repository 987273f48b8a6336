#pragma once

#include "Vellumod.h"

TEV_DECLARE_HANDLE(TevIDftBalloon);
TEV_DECLARE_HANDLE(TevIDftLinkableObject);

/// Ties one generated balloon to the instance that it points at and to the report line that it shows.
/// The getters empty their output first.
class VELLUMOD_API TevIBalloonLine : public TevBaseUnknown {
public:
    VELLUMOD_INTERFACE_STATICS;

    virtual HRESULT GetBalloonsRep(TevIBalloonsRep_var& rep) = 0;

    /// The first balloon given counts. The getter answers E_FAIL once it is deleted.
    virtual HRESULT SetBalloon(const TevIDftBalloon_var& balloon) = 0;
    virtual HRESULT GetBalloon(TevIDftBalloon_var& balloon) = 0;

    /// The first instance given counts. Null once it is gone.
    virtual HRESULT SetInstance(const TevIDftLinkableObject_var& instance) = 0;
    virtual HRESULT GetInstance(TevIDftLinkableObject_var& instance) = 0;

    /// Null for a product that the report does not list.
    virtual HRESULT SetReportLine(const TevIReportLine_var& line) = 0;
    virtual HRESULT GetReportLine(TevIReportLine_var& line) = 0;

    /// Marking the balloon as that of a phantom product also takes its report line away.
    virtual HRESULT SetForPhantomProduct() = 0;
    virtual HRESULT UnsetForPhantomProduct() = 0;
    virtual HRESULT IsForPhantomProduct(bool& phantom) = 0;

    virtual HRESULT Reserved1() = 0;
};
