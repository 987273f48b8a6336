// The record behind one generated balloon.
#pragma once

#include "TevExtension.h"
#include "TevIBalloonLine.h"

// Implements TevIBalloonLine on top of a "BalloonLine" feature. It has no data members, so the
// record lives in the feature's attributes and not in this object. Getters answer through their
// argument and report trouble in the result, which callers must check before they read a null
// handle as "gone".
class TevEBalloonLine final : public TevExtension<TevEBalloonLine, TevIBalloonLine> {
public:
    static constexpr TevClassInfo kClass{"TevEBalloonLine", ENUMTypeOfClass::CodeExtension, {"BalloonLine"}};

    HRESULT GetBalloonsRep(TevIBalloonsRep_var& rep) override;
    HRESULT SetBalloon(const TevIDftBalloon_var& balloon) override;
    HRESULT GetBalloon(TevIDftBalloon_var& balloon) override;
    HRESULT SetInstance(const TevIDftLinkableObject_var& instance) override;
    HRESULT GetInstance(TevIDftLinkableObject_var& instance) override;
    HRESULT SetReportLine(const TevIReportLine_var& line) override;
    HRESULT GetReportLine(TevIReportLine_var& line) override;
    HRESULT SetForPhantomProduct() override;
    HRESULT UnsetForPhantomProduct() override;
    HRESULT IsForPhantomProduct(bool& phantom) override;
    HRESULT Reserved1() override { return S_OK; }
};
