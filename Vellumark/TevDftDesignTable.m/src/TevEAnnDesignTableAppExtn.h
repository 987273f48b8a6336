// Answers the host's table editor for a design table: the rows and columns are the knowledge table's, so the
// drafter can neither remove one nor split the table.
#pragma once

#include "TevExtension.h"
#include "drafting/TevTable.h"

class TevEAnnDesignTableAppExtn final
    : public TevExtension<TevEAnnDesignTableAppExtn, TevAnnTableAppExtensionAdapter> {
public:
    static constexpr TevClassInfo kClass{
        "TevEAnnDesignTableAppExtn", ENUMTypeOfClass::CodeExtension, {"DesignTableAppExtn"}};

    bool IsRowAndColumnRemovable(int, int) override { return false; }
    bool IsRowRemovable(int) override { return false; }
    bool IsColumnRemovable(int) override { return false; }
    HRESULT PreSplit() override { return E_FAIL; }
};
