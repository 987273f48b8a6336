// Lets a bill of material take a style of the drafting standard.
#pragma once

#include "TevExtension.h"
#include "TevIDftBOM.h"
#include "drafting/TevStyle.h"

class TevEBOMElementWithStyle final : public TevExtension<TevEBOMElementWithStyle, TevIDftElementWithStyle> {
public:
    static constexpr TevClassInfo kClass{"TevEBOMElementWithStyle", ENUMTypeOfClass::CodeExtension, {"BOM"}};

    /// Sets the options, then the columns. A style that is too old or lacks a required option changes nothing.
    /// The tables follow the inversion at once, and the rest with the next build.
    HRESULT ApplyStyle(const TevIDftStyle_var& style, int mode, int context) override;
    HRESULT GetStyleTypes(TevListValTevUnicodeString& types) override;

    /// The options and columns of a bill of material for which the standard has no usable style.
    static HRESULT ApplyDefaultValues(TevIDftBOM_var bom);

private:
    /// Sets the columns that the style describes; one without any leaves them as they are.
    static HRESULT ReadStyleProperties(const TevIDftStyle_var& style, const TevIReport_var& report);
};
