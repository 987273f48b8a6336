// Makes a balloon show a value of its report line.
#pragma once

#include "balloons/ItemFinder.h"

/// Which of its line's values a balloon shows.
enum class OwnValues {
    No,   ///< The line's own.
    Yes,  ///< Its instance's share of it.
    /// What it shows, as long as it stays with its line: its set was saved before it kept which.
    AsShown,
};

/// Lives for one call.
class BalloonLinker {
public:
    BalloonLinker(ItemFinder& items, TevUnicodeString property, OwnValues ownValues)
        : items_(items), property_(std::move(property)), ownValues_(ownValues) {}

    /// Binds the balloon line to the item's line, and the text too unless the user has made it their own. A line
    /// that only tracks the instance gets the text alone. E_UNEXPECTED with nothing changed when the line lacks
    /// the property.
    HRESULT Link(const BalloonRecord& record, const BalloonItem& item);

    /// Writes the instance's own value over the linked one, where there is one.
    HRESULT ShowOwnValue(const TevIDftBalloon_var& balloon, const TevIDftLinkableObject_var& instance,
                         const TevIReportLine_var& reportLine);

private:
    bool ShowsOwnValue(const TevIDftBalloon_var& balloon, const TevListValTevIKveParm_var& linked) const;

    ItemFinder& items_;
    TevUnicodeString property_;
    OwnValues ownValues_;
};
