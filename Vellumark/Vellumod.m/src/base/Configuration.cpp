// Everything that is built when the library is loaded, in one file so that its order is defined.
#include "base/Configuration.h"

#include "base/Names.h"
#include "base/Traces.h"
#include "system/TevServices.h"

namespace {

bool IsSet(const char* variable) { return TevGetEnv(variable) != nullptr; }

const char* ValueOr(const char* variable, const char* fallback) {
    const char* value = TevGetEnv(variable);
    return value ? value : fallback;
}

TevTrace MakeTrace(const char* name = "DRW_Report", const char* title = "") {
    return {name, title, 0, "STDERR", 1024};
}

}  // namespace

const Switches g_switches{
    .legacyTypeListing = IsSet("DRW_LEGACY_BOM"),
    .trackerPerInstance = IsSet("DFT_OLD_BOM"),
    .skipFakeParts = IsSet("DRW_GD_BOM_SKIPFAKEPART"),
    .findNumberId = ValueOr("DRW_GD_BOM_CUSTOFN", PropertyId::kBallooningInfo),
};

/// Declared to the host, though the library never writes to them.
const TevTrace g_silentTraces[] = {MakeTrace("AnnTable", "Traces to follow Table model"), MakeTrace(), MakeTrace(),
                                   MakeTrace()};

const TevTrace g_reportsTrace = MakeTrace();
const TevTrace g_reportTrace = MakeTrace();
const TevTrace g_buildTrace = MakeTrace("DRW_Report", "Traces for Report");
const TevTrace g_lineTrace = MakeTrace();
const TevTrace g_repTrace = MakeTrace();
const TevTrace g_tableTrace = MakeTrace();
const TevTrace g_scanTrace = MakeTrace();
const TevTrace g_factoryTrace = MakeTrace();
