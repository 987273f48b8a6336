// Makes a balloon show a value of its report line.
#pragma once

#include "balloons/ItemFinder.h"

/// Lives for one call.
class BalloonLinker {
public:
    /// With `ownValues`, a balloon shows its own instance's share of the line's value.
    BalloonLinker(ItemFinder& items, TevUnicodeString property, bool ownValues)
        : items_(items), property_(std::move(property)), ownValues_(ownValues) {}

    /// Binds the balloon line to `reportLine`, and the text too unless the user has made it their own.
    /// E_UNEXPECTED with nothing changed when the line lacks the property.
    HRESULT Link(const BalloonRecord& record, const TevIReportLine_var& reportLine);

    /// Writes the instance's own value over the linked one, where that is asked for and there is one.
    HRESULT ShowOwnValue(const TevIDftBalloon_var& balloon, const TevIDftLinkableObject_var& instance,
                         const TevIReportLine_var& reportLine);

private:
    ItemFinder& items_;
    TevUnicodeString property_;
    bool ownValues_;
};
