// Lets a program list the bill-of-material styles of a drawing and apply one.
#pragma once

#include "TevExtension.h"
#include "drafting/TevGenBOM.h"

/// A component of its own, made by its class name. It answers TevIDftGenBOMToolBox through a forwarder.
class TevDftGenerativeBOMToolBoxImpl final : public TevClass<TevDftGenerativeBOMToolBoxImpl, TevComponent> {
public:
    static constexpr TevClassInfo kClass{
        TevIDftGenBOMToolBox::kClassName, ENUMTypeOfClass::Implementation, {"TevNull"}};

    static HRESULT GetBOMStyles(const TevIDftDrawing_var& drawing, TevListValTevUnicodeString& names);

    /// The table style goes to the last table. A name that the standard lacks only updates the bill of material.
    /// A style that cannot be applied in full is E_UNEXPECTED, after the update.
    static HRESULT SetBOMStyle(const TevIDftGenBOM_var& bom, const TevUnicodeString& name);
};
