// The visual priority of a bill of material, which is that of its drawing tables.
#pragma once

#include "TevExtension.h"
#include "drafting/TevTable.h"

/// A setter reaches every table and a getter reads the last. Each answers what the last call to the host did,
/// and E_FAIL without a table.
class TevEAnnVisuPriorityBOM final : public TevExtension<TevEAnnVisuPriorityBOM, TevIAnnVisuPriority> {
public:
    static constexpr TevClassInfo kClass{"TevEAnnVisuPriorityBOM", ENUMTypeOfClass::CodeExtension, {"BOM"}};

    HRESULT SetPriority1(int value) override { return Set(&TevIAnnVisuPriority::SetPriority1, value); }
    HRESULT GetPriority1(int& value) override { return Get(&TevIAnnVisuPriority::GetPriority1, value); }
    HRESULT SetPriority2(int value) override { return Set(&TevIAnnVisuPriority::SetPriority2, value); }
    HRESULT GetPriority2(int& value) override { return Get(&TevIAnnVisuPriority::GetPriority2, value); }

private:
    HRESULT Set(HRESULT (TevIAnnVisuPriority::*setter)(int), int value);
    HRESULT Get(HRESULT (TevIAnnVisuPriority::*getter)(int&), int& value);
};
