// Gives the host the reports of a drawing or a layout, plain ones included.
#pragma once

#include "TevExtension.h"
#include "TevIReports.h"
#include "base/Checks.h"
#include "drafting/TevHooks.h"

class TevEDftBOMAccess final : public TevExtension<TevEDftBOMAccess, TevIDftBOMAccess> {
public:
    static constexpr TevClassInfo kClass{
        "TevEDftBOMAccess", ENUMTypeOfClass::CodeExtension, {"DrwDrawing", "Layout2DL"}};

    HRESULT GetBOMList(TevListValTevBaseUnknown_var& reports) override {
        const TevIReports_var holder = this;
        TEV_REQUIRE_HANDLE(holder, E_UNEXPECTED);
        return holder->ListReports(reports);
    }
};
