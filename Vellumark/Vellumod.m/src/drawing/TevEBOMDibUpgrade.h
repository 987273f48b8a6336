// Lets the host's upgrade of an older document bring a bill of material to the current generation version.
#pragma once

#include "TevExtension.h"
#include "TevIReport.h"
#include "drafting/TevGenVersion.h"
#include "drafting/TevHooks.h"

class TevEBOMDibUpgrade final : public TevExtension<TevEBOMDibUpgrade, TevIDibUpgrade> {
public:
    static constexpr TevClassInfo kClass{"TevEBOMDibUpgrade", ENUMTypeOfClass::CodeExtension, {"BOM"}};

    HRESULT Upgrade() override {
        const TevIDftGenVersion_var version = TevIReport_var(this);
        return version ? version->Upgrade() : E_FAIL;
    }
};
