// The feature that a design table's drawing table carries.
#pragma once

#include "TevExtension.h"
#include "TevIDesignTableAppExtn.h"

// Leads from the extension feature up to the drawing table that carries it, and across to the
// navig that lists it. The class has no fields; the navig is kept in an attribute.
class TevEDesignTableAppExtn final : public TevExtension<TevEDesignTableAppExtn, TevIDesignTableAppExtn> {
public:
    static constexpr TevClassInfo kClass{
        "TevEDesignTableAppExtn", ENUMTypeOfClass::CodeExtension, {"DesignTableAppExtn"}};

    HRESULT GetTable(TevIDrwTableModel_var& table) override;
    HRESULT SetNavig(TevIDesignTableAppExtnNavig_var navig) override;
    HRESULT GetNavig(TevIDesignTableAppExtnNavig_var& navig) override;
};
