// A bill of material as programs read and change it.
#pragma once

#include "TevExtension.h"
#include "TevIDftBOM.h"
#include "base/Names.h"
#include "drafting/TevGenBOM.h"

/// It keeps nothing itself. What a setter has stored stays stored when a later step fails.
class TevEDftGenBOM final : public TevExtension<TevEDftGenBOM, TevIDftGenBOM> {
public:
    static constexpr TevClassInfo kClass{"TevEDftGenBOM", ENUMTypeOfClass::CodeExtension, {"BOM"}};

    HRESULT GetRootProduct(TevBaseUnknown_var& product) override;
    HRESULT SetNumberingType(int type) override;
    HRESULT GetNumberingType(int& type) override;
    HRESULT SetNoValueSymbol(TevUnicodeString symbol) override;
    HRESULT GetNoValueSymbol(TevUnicodeString& symbol) override;
    HRESULT SetNoMaterialLabel(TevUnicodeString label) override;
    HRESULT GetNoMaterialLabel(TevUnicodeString& label) override;
    HRESULT SetInversion(int inversion) override;
    HRESULT GetInversion(int& inversion) override;
    HRESULT SetDeletedProductsMode(int mode) override;
    HRESULT GetDeletedProductsMode(int& mode) override;
    HRESULT SetType(unsigned char type) override;
    HRESULT GetType(unsigned char& type) override;
    HRESULT SetTablePosition(const double position[2]) override;
    HRESULT GetTablePosition(double position[2]) override;
    HRESULT SetBOMType(int type) override;
    HRESULT GetBOMType(int& type) override;
    HRESULT SetPhantomProductsVisibility(int visibility) override;
    HRESULT GetPhantomProductsVisibility(int& visibility) override;
    HRESULT SetFakePartsVisibility(int visibility) override;
    HRESULT GetFakePartsVisibility(int& visibility) override;
    HRESULT GetReportedProperties(TevListValTevUnicodeString& ids, TevListValTevUnicodeString& titles) override;
    HRESULT AddReportedProperty(const TevUnicodeString& id, const TevUnicodeString& title, const double& width,
                                const int& position) override;
    HRESULT RemoveReportedProperty(const int& position) override;
    HRESULT Update() override;

private:
    HRESULT SetVisibility(HRESULT (TevIDftBOM::*setter)(int), int visibility);

    /// The end of every setter whose option decides which lines there are.
    HRESULT RebuildAndUpdate(BuildMode mode);
};
