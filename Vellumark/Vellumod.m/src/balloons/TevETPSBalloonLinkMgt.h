// Links a 3D-annotation balloon to the line of a bill of material.
#pragma once

#include "TevExtension.h"
#include "TevITPSBalloonLinkMgt.h"

class TevETPSBalloonLinkMgt final : public TevExtension<TevETPSBalloonLinkMgt, TevITPSBalloonLinkMgt> {
public:
    static constexpr TevClassInfo kClass{
        "TevETPSBalloonLinkMgt", ENUMTypeOfClass::CodeExtension, {"TevTPSBalloon"}};

    HRESULT LinkToReport(const TevBaseUnknown_var& report, const TevUnicodeString& id) override;
    HRESULT Unlink() override;
    HRESULT GetLinkedBOM(TevBaseUnknown_var& parameter, TevIDftBOM_var& bom) override;
};
