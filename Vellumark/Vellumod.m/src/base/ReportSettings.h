// The settings of a bill of material on which its balloons depend.
#pragma once

#include "TevIReport.h"
#include "base/Names.h"

struct ReportSettings {
    int itemCount = 1;
    LabelType labelType = LabelType::Digits;
    bool allLevels = true;
    bool phantomsShown = false;
    bool fakePartsShown = false;
    bool deformedShown = false;

    /// Reads them in the order above, as far as it gets. E_UNEXPECTED for what is no bill of material.
    HRESULT Read(const TevIReport_var& report);
};

/// The settings for which a set of balloons was generated, and which of them were since seen to differ.
struct SettingsHistory {
    ReportSettings stored;
    bool itemCountChanged = false;
    bool bomTypeChanged = false;
    bool phantomsShownChanged = false;
    bool anyChanged = false;

    /// A change is remembered even when the setting goes back.
    void NoteChanges(const ReportSettings& now);
};
