// Keeps the options and the lines of a "BalloonsRep" feature, and answers for its balloons.
#include "balloons/TevEBalloonsRep.h"

#include <limits>

#include "TevIDftBOM.h"
#include "base/Attribute.h"
#include "base/Drafting.h"
#include "base/Features.h"
#include "base/Items.h"
#include "base/Properties.h"
#include "base/ScopeGuard.h"
#include "product/TevEngineering.h"

namespace {

constexpr const char* kLines = "ListBalloonLines";
constexpr ShortOption kPerInstance{"NbBalloons"};
constexpr ShortOption kPhantomBalloons{"PhantomPrd"};
constexpr TextOption kProperty{"AttrInBalloon"};
/// Kept with the set, so that a reopened one goes on showing what its balloons were made to show.
constexpr ShortOption kGenerationOption{
    .name = "GenerationOption", .highest = std::numeric_limits<unsigned char>::max(), .storesZero = true};

/// Appends a line to the list once more after the host refused it or raised an error, which it logs.
void PutBack(const Attribute& lines, const TevBaseUnknown_var& line) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (Check(SUCCEEDED(lines.Put(line)))) return;
        } catch (const TevError& error) {
            FailCheck(error.what());
        }
    }
}

}  // namespace

HRESULT TevEBalloonsRep::GetReport(TevIReport_var& report) { return GetFatherAs(this, report); }

HRESULT TevEBalloonsRep::SetNbBalloons(int perInstance) { return kPerInstance.Write(this, perInstance); }
HRESULT TevEBalloonsRep::GetNbBalloons(int& perInstance) { return kPerInstance.Read(this, perInstance); }
HRESULT TevEBalloonsRep::SetPhantomPrd(int ballooned) { return kPhantomBalloons.Write(this, ballooned); }
HRESULT TevEBalloonsRep::GetPhantomPrd(int& ballooned) { return kPhantomBalloons.Read(this, ballooned); }
HRESULT TevEBalloonsRep::SetAttrInBalloon(TevUnicodeString id) { return kProperty.Write(this, id); }

HRESULT TevEBalloonsRep::GetAttrInBalloon(TevUnicodeString& id) {
    const TevIProperty_var properties = this;
    TEV_REQUIRE_HANDLE(properties, E_UNEXPECTED);
    id = ReadProperty<TevUnicodeString>(properties, kProperty.name).value_or(id);
    return S_OK;
}

unsigned char TevEBalloonsRep::GetGenerationOption() {
    int option = 0;
    kGenerationOption.Read(this, option);
    return static_cast<unsigned char>(option);
}

HRESULT TevEBalloonsRep::SetGenerationOption(unsigned char option) { return kGenerationOption.Write(this, option); }

HRESULT TevEBalloonsRep::SetLastBalloonNumber(int number) {
    lastBalloonNumber_ = number;
    return S_OK;
}

int TevEBalloonsRep::GetLastBalloonNumber() {
    if (lastBalloonNumber_ > 0) return lastBalloonNumber_;
    TevIReport_var report;
    TEV_RETURN_IF_FAILED(GetReport(report));
    return report->GetNumberOfItems();
}

HRESULT TevEBalloonsRep::Reserved2(TevBaseUnknown_var& handle) {
    handle = nullptr;
    return S_OK;
}

// The report's settings

HRESULT TevEBalloonsRep::ReadSettings(ReportSettings& settings) {
    TevIReport_var report;
    TEV_RETURN_IF_FAILED(GetReport(report));
    return settings.Read(report);
}

HRESULT TevEBalloonsRep::StoreReportSettings() { return ReadSettings(history_.stored); }

HRESULT TevEBalloonsRep::ReadReportSettings(int& itemCount, bool& numeric, bool& allLevels, bool& phantomsShown,
                                            bool& fakePartsShown) {
    ReportSettings now;
    const HRESULT result = ReadSettings(now);
    itemCount = now.itemCount;
    numeric = now.labelType == LabelType::Digits;
    allLevels = now.allLevels;
    phantomsShown = now.phantomsShown;
    fakePartsShown = now.fakePartsShown;
    if (SUCCEEDED(result)) history_.NoteChanges(now);
    return result;
}

// The lines

TevListIterator TevEBalloonsRep::GetListBalloonLines() { return IterateAttribute(this, kLines); }

HRESULT TevEBalloonsRep::AddBalloonLine(const TevIBalloonLine_var& line) {
    const Attribute lines(this, kLines);
    TEV_REQUIRE_HANDLE(lines, E_UNEXPECTED);
    if (line) TEV_REQUIRE_SUCCEEDED(lines.Put(line), E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEBalloonsRep::RemoveBalloonLine(const TevIBalloonLine_var& line) {
    const TevISpecObject_var feature = line;
    TEV_REQUIRE_HANDLE(feature, E_INVALIDARG);
    const Attribute lines(this, kLines);
    TEV_REQUIRE_HANDLE(lines, E_UNEXPECTED);
    if (const int position = lines.Locate(feature)) TEV_REQUIRE_SUCCEEDED(lines.RemoveAt(position), E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEBalloonsRep::GetView(TevBaseUnknown_var& view) {
    for (const auto& line : All<TevIBalloonLine>(GetListBalloonLines())) {
        TEV_REQUIRE_HANDLE(line, E_UNEXPECTED);
        TevIDftBalloon_var balloon;
        if (line->GetBalloon(balloon) == E_FAIL) {
            RemoveBalloonLine(line);
            continue;
        }
        const TevIDrwEltInView_var element = balloon;
        TEV_REQUIRE_HANDLE(element, E_UNEXPECTED);
        view = element->GetView();
        TEV_REQUIRE_HANDLE(view, E_UNEXPECTED);
        return S_OK;
    }
    return E_FAIL;
}

HRESULT TevEBalloonsRep::GetBalloonedInstances(TevListValTevBaseUnknown_var& all,
                                               TevListValTevBaseUnknown_var& other,
                                               TevListValTevBaseUnknown_var& phantom) {
    for (const auto& line : Each<TevIBalloonLine>(GetListBalloonLines())) {
        const BalloonRecord record(line);
        if (!record.instance) continue;
        all.Append(record.instance);
        (record.phantomMark ? phantom : other).Append(record.instance);
    }
    return S_OK;
}

HRESULT TevEBalloonsRep::GetBalloonedProducts(TevListValTevBaseUnknown_var& all,
                                              TevListValTevBaseUnknown_var& phantom,
                                              TevListValTevBaseUnknown_var& other) {
    ReportSettings now;
    TEV_RETURN_IF_FAILED(ReadSettings(now));
    history_.stored.allLevels = now.allLevels;
    history_.stored.phantomsShown = now.phantomsShown;

    for (const auto& line : Each<TevIBalloonLine>(GetListBalloonLines())) {
        const BalloonRecord record(line);
        if (!record.instance) continue;
        const TevIPrdObject_var product = ReferenceOf(FindReportedProduct(record.instance));
        if (!CheckHandle(product)) continue;
        all.Append(product);
        (record.phantomMark ? phantom : other).Append(product);
    }
    return S_OK;
}

/// The topmost or the deepest instance of the path that is no hidden phantom; null below an excluded one.
TevIPrdObject_var TevEBalloonsRep::FindReportedProduct(const TevIDftLinkableObject_var& instance) const {
    TevListValTevIPrdObject_var path;
    instance->GetProductPath(path);
    TevIPrdObject_var reported;
    for (const auto& step : Each<TevIPrdObject>(path)) {
        const EbomFlags flags = GetEBOMFlags(step);
        if (flags.excluded) return nullptr;
        if (flags.phantom && !history_.stored.phantomsShown) continue;
        reported = step;
        if (!history_.stored.allLevels) break;
    }
    return reported;
}

HRESULT TevEBalloonsRep::GetBalloonTextOfInstance(const TevIDftLinkableObject_var& instance,
                                                  TevUnicodeString& text) {
    TEV_REQUIRE_HANDLE(instance, E_INVALIDARG);
    for (const auto& line : Each<TevIBalloonLine>(GetListBalloonLines())) {
        const BalloonRecord record(line);
        if (!CheckHandle(record.instance) || !record.instance->IsSameLink(instance)) continue;
        if (record.balloon) return record.balloon->GetText(text);
        RemoveBalloonLine(line);
        return E_FAIL;
    }
    return S_OK;
}

// Linking and update

HRESULT TevEBalloonsRep::IsOutOfEBOM(const TevIDftLinkableObject_var& instance, bool& leftOut) {
    TEV_REQUIRE_HANDLE(instance, E_INVALIDARG);
    leftOut = false;
    const TevIPrdSynchroEBOMExtensionAttr_var reference = ReferenceOf(instance->GetLinkedProduct(0));
    TEV_REQUIRE_HANDLE(reference, E_UNEXPECTED);
    bool included = true;
    reference->GetEBOMInclusion(included);
    leftOut = !included;
    return S_OK;
}

HRESULT TevEBalloonsRep::ReadOptions(const TevIReport_var& report, BalloonUpdate::Options& options) {
    int perInstance = 0;
    int phantomBalloons = 0;
    TEV_RETURN_IF_FAILED(GetNbBalloons(perInstance));
    TEV_RETURN_IF_FAILED(GetPhantomPrd(phantomBalloons));
    TEV_RETURN_IF_FAILED(GetAttrInBalloon(options.property));
    options.ownValues = perInstance ? OwnValuesAsked() : OwnValues::No;
    options.phantomBalloons = phantomBalloons;
    TEV_RETURN_IF_FAILED(ResolveProperty(report, options.property));
    const auto kept = LinesKeep(report, options.property);
    if (!kept) return E_UNEXPECTED;
    options.linesKeepProperty = *kept;
    return S_OK;
}

/// A set saved before it kept its generation option lets each balloon tell.
OwnValues TevEBalloonsRep::OwnValuesAsked() {
    const TevIProperty_var properties = this;
    TEV_REQUIRE_HANDLE(properties, OwnValues::AsShown);
    const auto option = ReadProperty<short>(properties, kGenerationOption.name);
    if (!option) return OwnValues::AsShown;
    return *option ? OwnValues::Yes : OwnValues::No;
}

HRESULT TevEBalloonsRep::LinkBalloon(const TevIDftLinkableObject_var& instance, const TevIDftBalloon_var& balloon,
                                     const TevIBalloonLine_var& line, int byReference) {
    TevIReport_var report;
    ReportSettings settings;
    BalloonUpdate::Options options;
    TEV_RETURN_IF_FAILED(GetReport(report));
    TEV_RETURN_IF_FAILED(settings.Read(report));
    TEV_RETURN_IF_FAILED(ReadOptions(report, options));
    settings.allLevels = byReference != 0;

    ItemFinder items(report, settings);
    BalloonItem item;
    items.Find(instance, item);
    TEV_REQUIRE_HANDLE(item.line, E_UNEXPECTED);

    BalloonRecord record(line);
    record.balloon = balloon;
    record.instance = instance;
    return BalloonLinker(items, options.property, options.ownValues, options.linesKeepProperty).Link(record, item);
}

/// Answers the records that still have their balloon and their instance, and notes the lines to take out. An
/// instance that is only out of reach reads as gone too: its balloon then waits for it, unless the build has
/// taken out its line, whose number is another item's by now.
std::vector<BalloonRecord> TevEBalloonsRep::DropDeadLines(const TevIReport_var& report,
                                                          bool instancesMayBeOutOfReach, Leaving& leaving) {
    std::vector<BalloonRecord> living;
    for (const auto& line : Each<TevIBalloonLine>(GetListBalloonLines())) {
        const BalloonRecord record(line);
        // A read that the host refused tells nothing of what is gone; the failed check calls for another build.
        if (!Check(record.readable)) continue;
        if (!record.balloon) {
            leaving.insert(line);
        } else if (record.instance) {
            living.push_back(record);
        } else if (!instancesMayBeOutOfReach || (record.reportLine && FatherOf(record.reportLine) != report)) {
            if (MarkLost(record)) leaving.insert(line);
        }
    }
    return living;
}

/// The host's list changes cheaply only at its end, so all that follows the first line to go is taken off and
/// what stays is put back in its order.
void TevEBalloonsRep::TakeOut(const Leaving& leaving) {
    if (leaving.empty()) return;
    const Attribute lines(this, kLines);
    if (!CheckHandle(lines)) return;
    const TevListValTevBaseUnknown_var listed = lines.Features();
    int first = 1;
    while (first <= listed.Size() && !leaving.contains(listed[first])) ++first;

    std::vector<TevBaseUnknown_var> staying;
    // Also after a refusal or an error: a line that stays out of its set leaves its balloon to nobody for good.
    const ScopeGuard putBack([&lines, &staying] {
        for (auto line = staying.rbegin(); line != staying.rend(); ++line) PutBack(lines, *line);
    });
    for (int position = listed.Size(); position >= first; --position) {
        if (!Check(SUCCEEDED(lines.RemoveAt(position)))) return;
        if (!leaving.contains(listed[position])) staying.push_back(listed[position]);
    }
}

HRESULT TevEBalloonsRep::Update() {
    TevIReport_var report;
    const HRESULT found = GetReport(report);
    const bool buildFailed = LastBuildFailed(report);
    // The root product that is not loaded, or a part of it that the last build could not read.
    bool productLoaded = true;
    if (const TevIDftBOM_var bom = report) bom->IsPointedRootProductLoaded(productLoaded);
    Leaving leaving;
    const ScopeGuard takeOut([this, &leaving] { TakeOut(leaving); });
    const std::vector<BalloonRecord> records = DropDeadLines(report, !productLoaded || buildFailed, leaving);
    TEV_RETURN_IF_FAILED(found);
    if (!IsBillOfMaterial(report)) return S_OK;

    // With guessed settings, balloons would be bound to the wrong lines.
    ReportSettings now;
    BalloonUpdate::Options options;
    TEV_RETURN_IF_FAILED(now.Read(report));
    TEV_RETURN_IF_FAILED(ReadOptions(report, options));
    options.linesMayBeMissing = buildFailed;
    history_.NoteChanges(now);

    BalloonUpdate update(this, report, now, history_, options);
    for (const BalloonRecord& record : records) update.Refresh(record);
    leaving.insert(update.Lost().begin(), update.Lost().end());
    return S_OK;
}
