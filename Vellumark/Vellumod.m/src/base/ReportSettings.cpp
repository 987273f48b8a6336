// Reads and compares the settings of a bill of material.
#include "base/ReportSettings.h"

#include "TevIDftBOM.h"
#include "base/Checks.h"
#include "base/Items.h"

// Takes a snapshot of a report's settings and compares later snapshots with a stored one. Read
// fills the fields one by one and stops at the first failure, so after E_UNEXPECTED some fields
// may be new and the rest as before. NoteChanges only ever raises flags and leaves `stored` as it
// is.
HRESULT ReportSettings::Read(const TevIReport_var& report) {
    const TevIDftBOM_var bom = report;
    TEV_REQUIRE_HANDLE(bom, E_UNEXPECTED);

    const int count = report->GetNumberOfItems();
    TEV_REQUIRE(count >= 0, E_UNEXPECTED);
    itemCount = count;

    const auto type = LabelTypeOf(report);
    if (!type) return E_UNEXPECTED;
    labelType = *type;

    const auto readOption = [&bom](HRESULT (TevIDftBOM::*getter)(int&), bool& option) {
        int value = 0;
        TEV_REQUIRE_OK((bom.get()->*getter)(value), false);
        option = value != 0;
        return true;
    };
    // The && chain ends at the first getter that fails, leaving the later options unread.
    const bool read = readOption(&TevIDftBOM::GetBOMType, allLevels) &&
                      readOption(&TevIDftBOM::GetPhantomProductsVisibility, phantomsShown) &&
                      readOption(&TevIDftBOM::GetFakePartsVisibility, fakePartsShown) &&
                      readOption(&TevIDftBOM::GetDeformedComponentsVisibility, deformedShown);
    return read ? S_OK : E_UNEXPECTED;
}

void SettingsHistory::NoteChanges(const ReportSettings& now) {
    // With 5 items stored, a call with 6 raises the flag, and a later call with 5 leaves it
    // raised.
    itemCountChanged |= now.itemCount != stored.itemCount;
    bomTypeChanged |= now.allLevels != stored.allLevels;
    phantomsShownChanged |= now.phantomsShown != stored.phantomsShown;
    anyChanged |= itemCountChanged || bomTypeChanged || phantomsShownChanged || now.labelType != stored.labelType ||
                  now.fakePartsShown != stored.fakePartsShown;
}
