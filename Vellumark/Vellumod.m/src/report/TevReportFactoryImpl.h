#pragma once

#include "TevExtension.h"
#include "TevIReportFactory.h"

TEV_DECLARE_HANDLE(TevIDrwTable);

class TevReportFactoryImpl final : public TevExtension<TevReportFactoryImpl, TevIReportFactory> {
public:
    static constexpr TevClassInfo kClass{
        "TevReportFactoryImpl", ENUMTypeOfClass::CodeExtension, {"View", "View2DL", "PCCMemMBDView"}};

    HRESULT CreateReport(TevISpecObject_var& report) override;
    HRESULT CreateReportRep(TevISpecObject_var& rep) override;
    HRESULT CreateBOM(const double position[2], TevBaseUnknown* product, TevIReportTable_var& table,
                      TevIDftBOM_var& bom, const TevUnicodeString& style, int bomType,
                      unsigned char setBomType) override;
    HRESULT CreateReportTable(const double position[2], TevIReport_var report, TevIReportTable_var& table) override;
    HRESULT CreateNumbering(TevISpecObject_var& numbering) override;
    HRESULT CreateNumberingRep(TevISpecObject_var& numberingRep) override;
    HRESULT CreateBalloonsRep(TevISpecObject_var& balloonsRep) override;
    HRESULT CreateBalloonLine(TevISpecObject_var& balloonLine) override;
    HRESULT CreateTPSReportSupport(TevBaseUnknown_var source, const TevBaseUnknown_var& support,
                                   TevBaseUnknown*& annotation) override;

private:
    using Creation = HRESULT (TevReportFactoryImpl::*)(TevISpecObject_var&);

    HRESULT InstantiateFeature(const char* lateType, TevISpecObject_var& feature, const char* catalog);
    HRESULT AddComponent(TevISpecObject_var& owner, const char* attributeName, Creation create);
    TevIDrwTable_var CreateDrawingTable(const double position[2], int columns);
};
