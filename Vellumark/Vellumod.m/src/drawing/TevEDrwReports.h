// The list of reports of a drawing, a layout or a 3D-annotation view.
#pragma once

#include "TevExtension.h"
#include "TevIReports.h"

// Gives three kinds of holder the same access to their reports. Reports join through AddReport or
// AddBillOfMaterial, and the lookups and RemoveReport work on the list so filled. The class has no
// data of its own: the list is stored with the holder.
class TevEDrwReports final : public TevExtension<TevEDrwReports, TevIReports> {
public:
    static constexpr TevClassInfo kClass{
        "TevEDrwReports", ENUMTypeOfClass::CodeExtension, {"DrwDrawing", "Layout2DL", "PCCMemMBDView"}};

    HRESULT AddReport(TevBaseUnknown* unused, const TevIReport_var& report) override;
    HRESULT AddBillOfMaterial(TevBaseUnknown* product, const TevBaseUnknown_var& bom,
                              const TevUnicodeString& style) override;
    HRESULT AddBillOfMaterial(TevBaseUnknown* product, const TevBaseUnknown_var& bom) override;
    // Answers S_FALSE, with a null bom, when no bill of material has this product.
    HRESULT FindBillOfMaterial(TevBaseUnknown* product, TevIReport_var& bom) override;
    HRESULT ListReports(TevListValTevBaseUnknown_var& reports) override;
    HRESULT RemoveReport(TevBaseUnknown* report) override;
    // Takes the reports from the argument; they are not looked up in the holder's list.
    HRESULT UpdateReports(const TevListValTevBaseUnknown_var& reports) override;
};
