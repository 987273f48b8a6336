// Marks the host's products as reportable.
#pragma once

#include "TevExtension.h"
#include "TevIReportableObject.h"

// Holds no data and does no work: both methods just return S_OK. What counts is the type list in
// kClass, which names the objects that this extension gives the TevIReportableObject interface.
class TevEReportableObject final : public TevExtension<TevEReportableObject, TevIReportableObject> {
public:
    static constexpr TevClassInfo kClass{"TevEReportableObject",
                                         ENUMTypeOfClass::CodeExtension,
                                         {"ASMPRODUCT", "WosOccurrence", "WosRootOccurrence", "PCCMemWosReference",
                                          "PCCMemWosInstance", "WosProduct", "PRODUCT"}};

    HRESULT Reserved1() override { return S_OK; }
    HRESULT Reserved2() override { return S_OK; }
};
