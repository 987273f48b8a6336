#pragma once

#include "TevExtension.h"
#include "drafting/TevUpdate.h"

class TevProductScan;

class TevEBOMUpdateObservable final : public TevExtension<TevEBOMUpdateObservable, TevCompLeafDrwUpdateAdapter> {
public:
    static constexpr TevClassInfo kClass{"TevEBOMUpdateObservable", ENUMTypeOfClass::DataExtension, {"BOM"}};

    bool IsUpToDate() override;
    bool IsFeatureUpToDate() override;
    bool ReservedQuery() override { return false; }

    /// A digest, in hexadecimal, of all in the product that the bill of material shows. Untouched on failure.
    static HRESULT ComputeSignature(const TevIReport_var& report, TevUnicodeString& signature);

    /// Makes the report read as up to date with the product as it is now. E_UNEXPECTED for a plain report.
    static HRESULT StoreSignature(const TevIReport_var& report);

    /// The same with the product as a scan has found it.
    static HRESULT StoreSignature(const TevIReport_var& report, TevProductScan& scan);
};
