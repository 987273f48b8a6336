// What a generation of balloons is asked to do.
#pragma once

#include "TevIBalloonsRep.h"
#include "TevIReport.h"

struct BalloonRequest {
    TevIReport_var report;      ///< Without a bill of material, balloons are simply counted.
    TevIBalloonsRep_var rep;    ///< Receives the balloon lines; without one they are not recorded.
    TevUnicodeString property;  ///< Empty for the first column.
    bool perProduct = true;     ///< Else one balloon for each instance.
    bool phantomBalloons = false;
    bool reuse = false;  ///< Only what has no balloon in `rep` gets one.
    unsigned char generationOption = 0;

    bool ShowsOwnValues() const { return generationOption != 0 && !perProduct; }
};
