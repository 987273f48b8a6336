// How long the host's only thread waits for the library on a tree of many leaf occurrences.
#include <unordered_map>
#include <unordered_set>

#include "Cases.h"
#include "Scenes.h"
#include "TevIDftGenBalloonsFactory.h"
#include "TevIReportLine.h"
#include "drafting/TevUpdate.h"
#include "product/TevProduct.h"
#include "scene/GeneratedViews.h"

namespace bench {
namespace {

/// What the size of a case counts: N leaves of N/100 parts, or N lines of ten leaves each.
struct Family {
    // Appended to the name of a case, so that the two families of one case stay apart in the
    // results.
    const char* suffix;
    int instancesPerPart;
    // Divides the size of a case into its number of parts. A size of 1,000 gives 10 parts and
    // 1,000 leaves in the first family, but 1,000 parts and 10,000 leaves in the second.
    int sizePerPart;
    int largestSize;
};
constexpr Family kFewParts = {"", 100, 100, 100'000};
// Both families end at the same tree size: 100,000 / 100 * 100 and 10,000 / 1 * 10 are both
// 100,000 leaves. What differs is the number of lines in the table, 1,000 against 10,000.
constexpr Family kManyParts = {"/TenPerPart", 10, 1, 10'000};

LargeAssembly MakeAssembly(const benchmark::State& state, const Family& family) {
    // The division is an integer one, so a size has to be a multiple of `sizePerPart`. The
    // children per node keep their default of ten, so the leaves must come out as a power of ten.
    return {static_cast<int>(state.range(0)) / family.sizePerPart, {.instancesPerPart = family.instancesPerPart}};
}

// Needs a drawing that already has a table, so the cases call it after `CreateBom`.
scene::Table FirstTable(const scene::Drawing& drawing) { return drawing.Tables().front(); }

void CountLeaves(const TevIPLMNavOccurrence_var& occurrence, std::unordered_map<TevBaseUnknown*, int>& counts) {
    TevListValTevIPLMNavOccurrence_var children;
    occurrence->ListChildOccurrences(children);
    // For a leaf this loop does nothing and the code below counts it; a node with children returns
    // before it is counted.
    for (const auto& child : children) CountLeaves(child, counts);
    if (!children.IsEmpty()) return;
    TevIPLMNavReference_var reference;
    occurrence->GetRelatedReference(reference);
    // Instances of one part share a reference and so add up under one key, which starts at zero
    // when first met.
    ++counts[reference.Identity()];
}

/// The floor: what the host alone takes to show every leaf.
void Walk(benchmark::State& state, const Family& family) {
    const LargeAssembly assembly = MakeAssembly(state, family);
    assembly.root.Leaves();  // The host makes its occurrences on first use.
    std::unordered_map<TevBaseUnknown*, int> counts;
    for (auto _ : state) {
        // Without this the counts would add up over the iterations, and the check of a single
        // walk's counts below would fail.
        counts.clear();
        CountLeaves(assembly.root.Occurrence(), counts);
    }
    Require(std::ssize(counts) == assembly.PartCount(), "Wrong number of parts");
    for (const auto& [part, count] : counts) Require(count == family.instancesPerPart, "Wrong count");
}

void IsUpToDate(benchmark::State& state, const Family& family) {
    const LargeAssembly assembly = MakeAssembly(state, family);
    const scene::Drawing drawing;
    const TevIDrwUpdateObservable_var bom = CreateBom(drawing, assembly.root);
    for (auto _ : state) Require(bom->IsUpToDate(), "An unchanged product reads as changed");

    CheckTable(FirstTable(drawing), assembly);
    // Comes after the timing and the table check, because it makes the bill out of date. It proves
    // that the answer timed above can also be no.
    assembly.instances[0].back().Remove();
    Require(!bom->IsUpToDate(), "A removed instance goes unnoticed");
}

void Rebuild(benchmark::State& state, const Family& family) {
    const LargeAssembly assembly = MakeAssembly(state, family);
    const scene::Drawing drawing;
    const TevIBuild_var bom = CreateBom(drawing, assembly.root);
    // Taken once the bill exists and before the first rebuild, so that an equal count at the end
    // shows that repeated builds leave nothing behind.
    const int features = drawing.FeatureCount();
    const std::string shown = TimeBuildsAfterSwaps(state, bom, assembly.instances[0], assembly.parts[0], "P0");

    std::vector<Row> expected = RowsOf(assembly);
    // Only the first part's instances are swapped, so only the first row may differ. Whether it
    // shows P0 or the spare depends on how many builds ran.
    expected.front().name = shown;
    Require(ItemRows(FirstTable(drawing)) == expected, "The new part has not taken the old one's line");
    Require(drawing.FeatureCount() == features, "Rebuilding makes the document grow");
}

void Create(benchmark::State& state, const Family& family) {
    const LargeAssembly assembly = MakeAssembly(state, family);
    // The assembly is shared by the iterations and just the drawing is made afresh, so the time is
    // that of `CreateBom` alone. The last drawing is kept for the check.
    const auto drawing = TimeOnFreshScenes<scene::Drawing>(
        state, [&assembly](const scene::Drawing& drawing) { CreateBom(drawing, assembly.root); });
    CheckTable(FirstTable(*drawing), assembly);
}

enum class Ballooned { Generated, ByHand };

/// The same question while the view shows a balloon on each instance, which the question reads.
template <Ballooned kBalloons>
void IsUpToDateWithBalloons(benchmark::State& state, const Family& family) {
    const LargeAssembly assembly = MakeAssembly(state, family);
    const scene::Drawing drawing;
    const TevIDftGenBOM_var bom = CreateBom(drawing, assembly.root);
    const scene::GeneratedView view(drawing.Sheets().front().AddView("Front"));
    ShowEveryLeaf(view, assembly);
    const int balloons = kBalloons == Ballooned::ByHand ? PlaceBalloonOnEachInstance(view, bom, assembly)
                                                        : BalloonEachInstance(view, bom);
    Require(balloons == assembly.leaves, "Not one balloon for each instance");

    // The same bill through another interface, obtained before the loop so that the query is not
    // timed.
    const TevIDrwUpdateObservable_var observable = bom;
    for (auto _ : state) Require(observable->IsUpToDate(), "An unchanged product reads as changed");
    if constexpr (kBalloons == Ballooned::ByHand) {
        TevListIterator lines = TevIReport_var(bom)->GetListReportLines();
        // One step on from the first line, to reach the item number of the second.
        lines += 1;
        TevIKveParm_var secondItem;
        TevIReportLine_var(lines.CurrentItem())->GetItemNumberParm(secondItem);
        // The product stays as it was and only a balloon is added, so the bill can notice the
        // change only by reading the balloons.
        view.AddBalloon(assembly.root.Leaves().front()).Link(secondItem);
        Require(!observable->IsUpToDate(), "A balloon on the first part that shows the second item goes unnoticed");
    } else {
        assembly.instances[0].back().Remove();
        Require(!observable->IsUpToDate(), "A removed instance goes unnoticed");
    }
}

void Balloons(benchmark::State& state, const Family& family) {
    const LargeAssembly assembly = MakeAssembly(state, family);
    const scene::Drawing drawing;
    const TevIDftGenBOM_var bom = CreateBom(drawing, assembly.root);
    const scene::GeneratedView view(drawing.Sheets().front().AddView("Front"));
    ShowEveryLeaf(view, assembly);

    const TevIDftPublicGenBalloonsFactory_var generator = view.Object();
    TevListValTevBaseUnknown_var made;
    for (auto _ : state) {
        state.PauseTiming();
        // Each timed generation has to start from a view without generated balloons; clearing them
        // is kept off the clock.
        TevIDftGenBalloonsFactory_var(generator)->RemoveGeneratedBalloons();
        state.ResumeTiming();
        const unsigned char perProduct = 1, no = 0;
        Require(generator->GenerateBalloons(bom, perProduct, 1, no, no, no, made) == S_OK, "The generation failed");
    }

    std::unordered_set<std::string> labels;
    for (const auto& balloon : view.Balloons()) labels.insert(balloon.Text());
    // The view shows many instances of a part, yet one balloon per part is expected, hence the
    // comparison with the parts and not the leaves. A repeated label would make the set smaller
    // than the list.
    Require(made.Size() == assembly.PartCount() && std::ssize(labels) == made.Size(),
            "Not one balloon for each item");
}

}  // namespace

void RegisterTreeCases() {
    using Case = void (*)(benchmark::State&, const Family&);
    const std::pair<const char*, Case> cases[] = {
        {"Walk", Walk},
        {"IsUpToDate", IsUpToDate},
        {"IsUpToDateWithBalloons", IsUpToDateWithBalloons<Ballooned::Generated>},
        {"IsUpToDateWithBalloonsByHand", IsUpToDateWithBalloons<Ballooned::ByHand>},
        {"Rebuild", Rebuild},
        {"Create", Create},
        {"Balloons", Balloons}};
    for (const Family& family : {kFewParts, kManyParts}) {
        for (const auto& [name, run] : cases) {
            auto* registered =
                benchmark::RegisterBenchmark((name + std::string(family.suffix)).c_str(), run, family);
            // The sizes are 1,000, 10,000 and 100,000 for the first family and the first two of
            // these for the second. The factor of ten keeps the leaves a power of the ten children
            // per node.
            registered->RangeMultiplier(10)->Range(1'000, family.largestSize)->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace bench
