// Makes a balloon show a value of its report line.
#pragma once

#include "balloons/Queries.h"
#include "base/ItemFinder.h"

/// Which of its line's values a balloon shows.
enum class OwnValues {
    No,   ///< The line's own.
    Yes,  ///< Its instance's share of it.
    /// What it shows, as long as it stays with its line: its set was saved before it kept which.
    AsShown,
};

/// What Link answers for a balloon whose lines keep no value of its property: it shows "?".
inline constexpr HRESULT kNoValueToShow = S_FALSE;

/// Lives for one call.
class BalloonLinker {
public:
    /// `linesKeepProperty` as LinesKeep answers it for the report.
    BalloonLinker(ItemFinder& items, TevUnicodeString property, OwnValues ownValues, bool linesKeepProperty)
        : items_(items), property_(std::move(property)), ownValues_(ownValues), linesKeep_(linesKeepProperty) {}

    /// Binds the balloon line to the item's line, and the text too unless the user has made it their own. A line
    /// that only tracks the instance gets the text alone. Where the lines keep no value of the property, the text
    /// keeps its links, so that it shows the value again once they do, and kNoValueToShow. A failure comes after a
    /// failed check, with the balloon as it was: the line lacks a value that it should keep, or the host refused.
    HRESULT Link(const BalloonRecord& record, const BalloonItem& item);

    /// Writes the instance's own value over the linked one, where there is one.
    HRESULT ShowOwnValue(const TevIDftBalloon_var& balloon, const TevIDftLinkableObject_var& instance,
                         const TevIReportLine_var& reportLine);

private:
    bool ShowsOwnValue(const TevIDftBalloon_var& balloon, const TevListValTevIKveParm_var& linked) const;

    ItemFinder& items_;
    TevUnicodeString property_;
    OwnValues ownValues_;
    bool linesKeep_;
};
