// What is fixed when the library is loaded: the environment switches and the constant texts.
#pragma once

#include "system/TevString.h"

/// A switch is on when its variable exists, whatever its value.
struct Switches {
    bool legacyTypeListing;   ///< DRW_LEGACY_BOM
    bool trackerPerInstance;  ///< DFT_OLD_BOM
    bool skipFakeParts;       ///< DRW_GD_BOM_SKIPFAKEPART: hidden fake parts are not loaded

    /// What "FindNumber" stands for in a style: DRW_GD_BOM_CUSTOFN, else the ballooning attribute.
    TevUnicodeString findNumberId;
};

extern const Switches g_switches;

inline constexpr const char* kDefaultNoValueSymbol = "-";
inline constexpr const char* kDefaultNoMaterialLabel = "-";
