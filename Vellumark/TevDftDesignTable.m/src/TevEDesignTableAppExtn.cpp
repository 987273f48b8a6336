// Leads from an application extension to its drawing table and to its design table.
#include "TevDftDesignTable.m/src/TevEDesignTableAppExtn.h"

#include "TevDftDesignTable.m/src/DesignTableAttributes.h"
#include "TevIDesignTableAppExtnNavig.h"
#include "base/Features.h"
#include "drafting/TevTable.h"

// Finds the drawing table as the father of the extension, and stores and reads the extension's
// navig. GetTable depends on the extension having been set on a table's model.
HRESULT TevEDesignTableAppExtn::GetTable(TevIDrwTableModel_var& table) {
    return GetFatherAs(TevIAnnTableAppExtension_var(this), table);
}

HRESULT TevEDesignTableAppExtn::SetNavig(TevIDesignTableAppExtnNavig_var navig) { return StoreNavig(this, navig); }

HRESULT TevEDesignTableAppExtn::GetNavig(TevIDesignTableAppExtnNavig_var& navig) {
    return WithAttribute(this, DesignTableAttribute::kNavig, E_FAIL, [&](const Attribute& held) {
        // Null when the held feature is no navig, and still S_OK, so callers test the handle.
        navig = held.Feature();
        return S_OK;
    });
}
