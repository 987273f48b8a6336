// Lets a bill of material take part in the host's update of a drawing.
#pragma once

#include "TevExtension.h"
#include "drafting/TevHooks.h"

/// Answers TevIDibUpdateStatusAtom and TevIAnnApplicativeUpdate, both through forwarders.
class TevEAnnApplicativeUpdateForBOM final
    : public TevExtension<TevEAnnApplicativeUpdateForBOM, TevEDibUpdateStatusAtomAdapter> {
public:
    static constexpr TevClassInfo kClass{"TevEAnnApplicativeUpdateForBOM", ENUMTypeOfClass::CodeExtension, {"BOM"}};

    /// Also true when the status is unknown.
    bool IsToUpdate() override;
    /// Rebuilds what is out of date, then updates the feature in any case. E_UNEXPECTED when a build failed.
    HRESULT Update() override;
    HRESULT NotifyGatherer() override;
    HRESULT Reserved1() override { return S_OK; }
    HRESULT Reserved2() override { return S_OK; }

    virtual HRESULT GetUpdateStatus(int& status);
    /// TevIAnnApplicativeUpdate::Update.
    virtual HRESULT BuildReport();

private:
    int Status();
};
