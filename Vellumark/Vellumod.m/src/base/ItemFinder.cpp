// Finds the report line of an instance, by its product or else by the lines' trackers.
#include "base/ItemFinder.h"

#include "TevIReportableObject.h"
#include "base/Tracking.h"

namespace {

// Given for an instance whose tracked position lies beyond the values that its line has.
constexpr const char* kNoOwnValue = "-";

/// Makes the instance at `level` of its path the reported one.
void ReportAtLevel(BalloonItem& item, int level) {
    while (item.path.Size() > level) item.path.RemovePosition(item.path.Size());
    // Lists count from 1, so the index Size() is the last step. A path of A, B, C cut to level 2
    // leaves A, B, and the product becomes the reference of B. An empty path leaves the product as
    // it was.
    if (!item.path.IsEmpty()) item.product = ReferenceOf(item.path[item.path.Size()]);
}

}  // namespace

// The trackers are built from the member bom_, not from the parameter, which has been moved from
// by then. This needs bom_ to stay declared before trackers_.
ItemFinder::ItemFinder(TevIReport_var bom, const ReportSettings& settings)
    : bom_(std::move(bom)), settings_(settings), trackers_(bom_) {
    for (const auto& line : Each<TevIReportLine>(bom_->GetListReportLines())) {
        // Lines without a product are left out, and when two lines have the same product the first
        // one stays in the index.
        if (const TevBaseUnknown_var product = ProductOf(line)) linesByProduct_.emplace(product, line);
    }
}

HRESULT ItemFinder::Identify(const TevIDftLinkableObject_var& instance, BalloonItem& item) {
    const TevIPrdObject_var placed = instance->GetLinkedProduct(0);
    TEV_REQUIRE_HANDLE(placed, S_FALSE);
    TEV_REQUIRE_SUCCEEDED(instance->GetProductPath(item.path), E_UNEXPECTED);
    item.product = ReferenceOf(placed);
    const auto hasReference = [](const TevIPrdObject_var& step) { return !!ReferenceOf(step); };
    TEV_REQUIRE_POINTER(item.product, std::ranges::any_of(item.path, hasReference) ? E_UNEXPECTED : S_FALSE);
    return S_OK;
}

HRESULT ItemFinder::Find(const TevIDftLinkableObject_var& instance, BalloonItem& item) {
    // Compared with S_OK and not tested for failure, since S_FALSE also means that there is no
    // item to look for.
    if (const HRESULT identified = Identify(instance, item); identified != S_OK) return identified;
    // Taken before the climb, which shortens the path, because trackers count their levels up from
    // the instance itself.
    const int depth = item.path.Size();
    if (!settings_.allLevels) TEV_RETURN_IF_FAILED(ClimbToFirstLevel(instance, item));

    item.line = LineOf(item.product);
    if (item.line || settings_.allLevels) return S_OK;
    // Trackers come last, so a line that lists the product itself wins over one that only still
    // tracks the instance.
    if (const Tracking tracking = TrackingOf(instance); tracking.line) {
        item.line = tracking.line;
        item.isTrackedOnly = true;
        // With a depth of 4 and a tracked assembly 1 level above, the path is cut to level 3. A
        // path that the climb has already cut shorter stays as it is.
        ReportAtLevel(item, depth - tracking.levelsAbove);
    }
    return S_OK;
}

/// The report lists the topmost assembly that it does not pass over. Which it passes over depends on their
/// references alone, so it is asked once for each.
HRESULT ItemFinder::ClimbToFirstLevel(const TevIDftLinkableObject_var& instance, BalloonItem& item) {
    // Runs from the top down and stops short of the last step, which is the instance itself.
    for (int level = 1; level < item.path.Size(); ++level) {
        const TevIPrdObject_var assembly = ReferenceOf(item.path[level]);
        TEV_REQUIRE_HANDLE(assembly, E_UNEXPECTED);
        const auto [isReported, isNew] = assemblyIsReported_.try_emplace(assembly);
        if (isNew) {
            TevIReportableObject_var reported;
            const HRESULT result = bom_->GetReportableObject(reported, instance, instance->GetLinkedProduct(0));
            if (!Check(result == S_OK || result == E_FAIL)) {
                // The entry was made with false before the question was asked. Left in place, it
                // would pass for an answer the next time this assembly comes up.
                assemblyIsReported_.erase(isReported);
                return E_UNEXPECTED;
            }
            isReported->second = reported == assembly;
        }
        // Cutting the path to this level also ends the loop, as its size is then no greater than
        // the level. The topmost reported assembly therefore wins.
        if (isReported->second) ReportAtLevel(item, level);
    }
    return S_OK;
}

TevIReportLine_var ItemFinder::LineOf(const TevIPrdObject_var& product) const {
    // Unless deformed products are shown as such, the undeformed product is looked up first and
    // the product itself only when that has no line.
    auto found = settings_.deformedShown ? linesByProduct_.end() : linesByProduct_.find(UndeformedOf(product));
    if (found == linesByProduct_.end()) found = linesByProduct_.find(product);
    return found == linesByProduct_.end() ? nullptr : found->second;
}

bool ItemFinder::Tracks(const TevIReportLine_var& line, const TevIDftLinkableObject_var& instance) {
    return TrackingOf(instance).line == line;
}

std::optional<TevUnicodeString> ItemFinder::OwnValue(const TevIDftLinkableObject_var& instance,
                                                     const TevIReportLine_var& line,
                                                     const TevUnicodeString& property) {
    if (property == PropertyId::kItemNumber) return std::nullopt;
    const Tracking tracking = TrackingOf(instance);
    // Position 0 marks a tracked instance without a value of its own, and a different line means
    // that this one does not track it.
    if (tracking.line != line || tracking.position == 0) return std::nullopt;

    // The values are read once for each line and kept under the line alone, without the property.
    // Asking one finder for a second property would return the values of the first.
    const auto [entry, isNew] = valuesByLine_.try_emplace(line);
    TevListValTevUnicodeString& values = entry->second;
    if (isNew && property == PropertyId::kFindNumber) {
        line->GetFindNumbers(values);
    } else if (isNew) {
        line->GetListAttribute(property, values);
    }
    // Positions count from 1. With two values, position 2 gives the second and position 3 gives
    // "-".
    return tracking.position <= values.Size() ? values[tracking.position] : kNoOwnValue;
}

/// A first-level list tracks an assembly for all that lies below it.
ItemFinder::Tracking ItemFinder::TrackingOf(const TevIDftLinkableObject_var& instance) {
    TevPathElement candidates({instance->GetLinkedProduct(0)});
    if (!settings_.allLevels) {
        const TevIPathAccess_var access = instance->GetLinkedObject(0);
        if (!CheckHandle(access) || !Check(SUCCEEDED(access->GetPathElement(candidates)))) return {};
    }

    candidates.InitToLeafElement();
    // Walks from the leaf upwards, so the nearest tracked element wins. A match on the leaf itself
    // has levelsAbove 0, its father 1.
    for (int levelsAbove = 0; const TevBaseUnknown_var candidate = candidates.NextFatherElement(); ++levelsAbove) {
        if (const auto place = trackers_.Find(candidate); place.line) return {place, levelsAbove};
    }
    return {};
}
