// The small questions that the balloons ask of products, reports and balloon lines.
#pragma once

#include <optional>

#include "TevIBalloonLine.h"
#include "TevIReport.h"
#include "base/Products.h"
#include "drafting/TevLinks.h"

/// What the engineering bill of material says of one instance on a path.
struct EbomFlags {
    bool phantom = false;   ///< Its reference only groups other products.
    bool excluded = false;  ///< The instance is left out, with all below it.
};

/// Both are false for what is no instance.
EbomFlags GetEBOMFlags(const TevIPrdObject_var& instance);

/// False for a plain report and for none. Unlike a cast, this cannot fail and thereby say "no".
bool IsBillOfMaterial(const TevIReport_var& report);

/// An empty property becomes that of the report's first column.
HRESULT ResolveProperty(const TevIReport_var& report, TevUnicodeString& property);

/// What a balloon line ties together. Each handle is null when its object is gone, or when it could not be read.
struct BalloonRecord {
    explicit BalloonRecord(const TevIBalloonLine_var& balloonLine);

    TevIBalloonLine_var line;
    TevIDftBalloon_var balloon;
    TevIDftLinkableObject_var instance;
    TevIReportLine_var reportLine;
    bool phantomMark = false;
    /// False when the host refused a read: the null handles then tell nothing of what is gone.
    bool readable = true;
};
