// The programming interface for bills of material. The host declares it and a plug-in implements it.
#pragma once

#include "drafting/TevDrawing.h"

TEV_DECLARE_HANDLE(TevIProduct);

TEV_DECLARE_INTERFACE(TevIDftBOMCreationFactory);
TEV_DECLARE_INTERFACE(TevIDftGenBOM);
TEV_DECLARE_INTERFACE(TevIDftGenBOMToolBox);

/// Answered by a drawing or a layout.
class TevIDftBOMCreationFactory : public TevInterface<TevIDftBOMCreationFactory> {
public:
    /// Makes the bill of material of a root product, with its table at `position` in the main view of the
    /// current sheet and in the standard's current style. Any other product is refused with an error for the user.
    virtual HRESULT CreateBOM(const double position[2], const TevIProduct_var& product, TevIDftGenBOM_var& bom) = 0;
};

/// A bill of material. Every setter ends by updating it; a number outside those listed is E_INVALIDARG.
class TevIDftGenBOM : public TevInterface<TevIDftGenBOM> {
public:
    virtual HRESULT GetRootProduct(TevBaseUnknown_var& product) = 0;

    /// 0 for item numbers in digits, 1 in letters.
    virtual HRESULT SetNumberingType(int type) = 0;
    virtual HRESULT GetNumberingType(int& type) = 0;

    /// What a cell shows for a property without value, and for a product without material.
    virtual HRESULT SetNoValueSymbol(TevUnicodeString symbol) = 0;
    virtual HRESULT GetNoValueSymbol(TevUnicodeString& symbol) = 0;
    virtual HRESULT SetNoMaterialLabel(TevUnicodeString label) = 0;
    virtual HRESULT GetNoMaterialLabel(TevUnicodeString& label) = 0;

    /// 0 for the title row at the top; 1 for it at the bottom, with the items running upwards.
    virtual HRESULT SetInversion(int inversion) = 0;
    virtual HRESULT GetInversion(int& inversion) = 0;

    /// The line of a product that has left the assembly: 0 or 1 blank, 2 struck through, 3 not displayed.
    virtual HRESULT SetDeletedProductsMode(int mode) = 0;
    virtual HRESULT GetDeletedProductsMode(int& mode) = 0;

    /// Non-zero has the next build, which resets it, clear the strike-through of lines that turn blank.
    virtual HRESULT SetType(unsigned char type) = 0;
    virtual HRESULT GetType(unsigned char& type) = 0;

    /// The place of the last table in its view.
    virtual HRESULT SetTablePosition(const double position[2]) = 0;
    virtual HRESULT GetTablePosition(double position[2]) = 0;

    /// 0 for the first level only, 1 for all levels. Setting it numbers the items afresh.
    virtual HRESULT SetBOMType(int type) = 0;
    virtual HRESULT GetBOMType(int& type) = 0;

    /// 1 lists such products, 0 leaves them out.
    virtual HRESULT SetPhantomProductsVisibility(int visibility) = 0;
    virtual HRESULT GetPhantomProductsVisibility(int& visibility) = 0;
    virtual HRESULT SetFakePartsVisibility(int visibility) = 0;
    virtual HRESULT GetFakePartsVisibility(int& visibility) = 0;

    /// The columns. Positions count from 1; position 0 adds after, or removes, the last column.
    virtual HRESULT GetReportedProperties(TevListValTevUnicodeString& ids, TevListValTevUnicodeString& titles) = 0;
    virtual HRESULT AddReportedProperty(const TevUnicodeString& id, const TevUnicodeString& title,
                                        const double& width, const int& position) = 0;
    virtual HRESULT RemoveReportedProperty(const int& position) = 0;

    /// Rebuilds the bill of material from its product.
    virtual HRESULT Update() = 0;
};

/// Answered by the component that TevInstantiateComponent makes of the class kClassName.
class TevIDftGenBOMToolBox : public TevInterface<TevIDftGenBOMToolBox> {
public:
    static constexpr const char* kClassName = "TevDftGenerativeBOMToolBoxImpl";

    /// Appends the names, ready for display, of the bill-of-material styles of the drawing's standard.
    virtual HRESULT GetBOMStyles(TevIDftDrawing_var drawing, TevListValTevUnicodeString& names) = 0;

    /// Applies a bill-of-material style and the table style that it names.
    virtual HRESULT SetBOMStyle(TevIDftGenBOM_var bom, TevUnicodeString style) = 0;
};

class TEV_HOST_API TevDftGenBOMServices {
public:
    /// The toolbox's SetBOMStyle; E_FAIL when no plug-in provides the toolbox.
    static HRESULT SetBOMStyle(const TevIDftGenBOM_var& bom, const TevUnicodeString& style);
};
