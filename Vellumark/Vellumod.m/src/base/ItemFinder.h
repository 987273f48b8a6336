// Under which item a bill of material lists an instance. Generation, update and the up-to-date question all ask
// here, so they agree.
#pragma once

#include <optional>
#include <unordered_map>

#include "TevIReportLine.h"
#include "base/Products.h"
#include "base/ReportSettings.h"
#include "base/TrackerIndex.h"
#include "drafting/TevLinks.h"

/// What a balloon on an instance stands for.
struct BalloonItem {
    /// From the top down to the reported instance, which in a first-level list may be above the one asked for.
    TevListValTevIPrdObject_var path;
    /// The reference of the reported instance.
    TevIPrdObject_var product;
    /// Null when the product is not listed.
    TevIReportLine_var line;
    /// The line lists another product, and tracks the instance still: its product was replaced since the last
    /// build.
    bool isTrackedOnly = false;

    /// Null until a build lists the product itself.
    TevIReportLine_var ListingLine() const { return isTrackedOnly ? nullptr : line; }
};

/// Where TevIReport::GetPropertiesParms finds a line this finds the same, without a search for each instance.
/// Lives for one call: it indexes the lines as they are when it is made.
class ItemFinder {
public:
    ItemFinder(TevIReport_var bom, const ReportSettings& settings);

    /// The instance as its own item, without a line. After a failed check: S_FALSE for a link that leads to no
    /// product, or to one on whose path nothing has a reference; E_UNEXPECTED when only the product has none.
    static HRESULT Identify(const TevIDftLinkableObject_var& instance, BalloonItem& item);

    /// Fails like Identify, and with E_UNEXPECTED when the report does.
    HRESULT Find(const TevIDftLinkableObject_var& instance, BalloonItem& item);

    /// Whether the line's trackers hold the instance, as they do after a replacement and before the next build.
    bool Tracks(const TevIReportLine_var& line, const TevIDftLinkableObject_var& instance);

    /// The instance's own share of a value of its line; nothing when the line's value is all that it has.
    /// One finder serves one property.
    std::optional<TevUnicodeString> OwnValue(const TevIDftLinkableObject_var& instance,
                                             const TevIReportLine_var& line, const TevUnicodeString& property);

private:
    struct Tracking : TrackerIndex::Place {
        int levelsAbove = 0;  ///< How far above the instance asked for the tracked one is.
    };

    HRESULT ClimbToFirstLevel(const TevIDftLinkableObject_var& instance, BalloonItem& item);
    TevIReportLine_var LineOf(const TevIPrdObject_var& product) const;
    Tracking TrackingOf(const TevIDftLinkableObject_var& instance);

    TevIReport_var bom_;
    ReportSettings settings_;
    std::unordered_map<TevBaseUnknown_var, TevIReportLine_var> linesByProduct_;
    std::unordered_map<TevBaseUnknown_var, bool> assemblyIsReported_;
    TrackerIndex trackers_;
    std::unordered_map<TevBaseUnknown_var, TevListValTevUnicodeString> valuesByLine_;
};
