// Lets a program create a bill of material in a drawing or a layout.
#pragma once

#include "TevExtension.h"
#include "drafting/TevGenBOM.h"

class TevEDftBOMCreationFactory final : public TevExtension<TevEDftBOMCreationFactory, TevIDftBOMCreationFactory> {
public:
    static constexpr TevClassInfo kClass{
        "TevEDftBOMCreationFactory", ENUMTypeOfClass::CodeExtension, {"DrwDrawing", "Layout2DL"}};

    HRESULT CreateBOM(const double position[2], const TevIProduct_var& product, TevIDftGenBOM_var& bom) override;
};
