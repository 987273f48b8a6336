// How long the library takes on bills of material of many lines, when they change as a drafter changes them.
#include "Cases.h"
#include "Scenes.h"
#include "TevIBalloonsRep.h"
#include "TevIReportRep.h"
#include "scene/GeneratedViews.h"
#include "support/SplitTable.h"

namespace bench {
namespace {

constexpr int kSplitInto = 10;
/// One part in this many is taken out of the assembly.
constexpr int kRemovedEvery = 10;

int Lines(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

/// One leaf of each part, ten children per node.
LargeAssembly DistinctParts(int lines) { return {lines, {}}; }

bool IsRemoved(int part) { return part % kRemovedEvery == kRemovedEvery - 1; }

/// Lists the first level, then all levels again: each a build from scratch, through the programming interface.
void SwitchLevels(benchmark::State& state, bool flat) {
    const int lines = Lines(state);
    const LargeAssembly assembly(lines, {.childrenPerNode = flat ? lines : 10});
    const scene::Drawing drawing;
    const TevIDftGenBOM_var bom = CreateBom(drawing, assembly.root);
    const scene::Table table = drawing.Tables().front();
    for (auto _ : state) {
        Require(bom->SetBOMType(0) == S_OK, "The first level cannot be listed");
        state.PauseTiming();
        Require(table.RowCount() == assembly.FirstLevelCount() + 1, "The first level is not what is listed");
        state.ResumeTiming();
        Require(bom->SetBOMType(1) == S_OK, "All levels cannot be listed");
    }
    CheckTable(table, assembly);
}

/// What becomes of the line of a removed product, by the number that the representation stores.
enum class Deleted { Blank = 0, Remove = 1, Strike = 2, DoNotDisplay = 3 };

/// Instances of each part in a bill of material whose instances have their balloons.
constexpr int kBallooned = 10;

/// A bill of material of distinct parts, one in ten of which has just been taken out of the assembly; with
/// `ballooned`, each part has ten instances, and each instance its generated balloon.
class Removal {
public:
    Removal(int lines, Deleted deleted, bool ballooned = false)
        : assembly_(ballooned ? LargeAssembly(lines, {.instancesPerPart = kBallooned}) : DistinctParts(lines)),
          deleted_(deleted),
          ballooned_(ballooned) {
        const TevIReport_var report = bom_;
        TevIReportRep_var rep;
        Require(
            report->GetReportRep(rep) == S_OK && rep->SetDeletedProductsOption(static_cast<int>(deleted)) == S_OK,
            "The option for removed products cannot be set");
        if (ballooned) Balloon();
        for (int part = 0; part < assembly_.PartCount(); ++part) {
            if (!IsRemoved(part)) continue;
            for (const auto& instance : assembly_.instances[part]) instance.Remove();
        }
    }

    void Build() const { bench::Build(bom_); }

    /// Requires the lines that the option leaves, with their numbers, and the struck rows.
    void Check() const {
        const std::vector<Row> before = RowsOf(assembly_);
        std::vector<Row> expected;
        std::vector<int> struck;
        for (int part = 0; part < assembly_.PartCount(); ++part) {
            Row row = before[part];
            if (deleted_ == Deleted::Remove) row.item = std::to_string(expected.size() + 1);
            if (IsRemoved(part)) {
                if (deleted_ == Deleted::Remove || deleted_ == Deleted::DoNotDisplay) continue;
                if (deleted_ == Deleted::Blank) row = {row.item, "-", "-"};
                if (deleted_ == Deleted::Strike) struck.push_back(static_cast<int>(expected.size()) + 2);
            }
            expected.push_back(row);
        }
        const scene::Table table = drawing_.Tables().front();
        Require(ItemRows(table) == expected, "The lines left after the removal are wrong");
        Require(table.StruckRows() == struck, "The wrong rows are struck through");
        if (ballooned_) CheckBalloons(static_cast<int>(expected.size()));
    }

private:
    void Balloon() const {
        ShowEveryLeaf(view_, assembly_);
        BalloonEachInstance(view_, bom_);
    }

    /// Requires "?" on the balloon of each removed instance, each item's number on those of its instances, and
    /// the set to keep only those.
    void CheckBalloons(int items) const {
        std::vector<int> numbers;
        int lost = 0;
        for (const auto& balloon : view_.Balloons()) {
            const std::string text = balloon.Text();
            if (text == "?") {
                ++lost;
            } else {
                numbers.push_back(std::stoi(text));
            }
        }
        std::ranges::sort(numbers);
        std::vector<int> all;
        for (int item = 1; item <= items; ++item) all.insert(all.end(), kBallooned, item);
        Require(lost == (assembly_.PartCount() - items) * kBallooned && numbers == all,
                "A balloon does not show its item");
        const TevIBalloonsRep_var set = TevIReport_var(bom_)->GetListBalloonsRep().CurrentItem();
        Require(set->GetListBalloonLines().Size() == items * kBallooned,
                "The lost balloons are still in their set");
    }

    const LargeAssembly assembly_;
    const Deleted deleted_;
    const bool ballooned_;
    const scene::Drawing drawing_;
    const TevIDftGenBOM_var bom_ = CreateBom(drawing_, assembly_.root);
    const scene::GeneratedView view_{drawing_.Sheets().front().AddView("Front")};
};

/// The first build after the removal, in a fresh drawing each time.
void RemoveTenth(benchmark::State& state, Deleted deleted) {
    TimeOnFreshScenes<Removal>(state, &Removal::Build, Lines(state), deleted)->Check();
}

/// The same with the line taken out, on ten instances of each part, each with its balloon.
void RemoveTenthBallooned(benchmark::State& state) {
    TimeOnFreshScenes<Removal>(state, &Removal::Build, Lines(state), Deleted::Remove, true)->Check();
}

/// Builds again while the lines of the removed products stay struck through.
void RebuildStruck(benchmark::State& state) {
    const Removal removal(Lines(state), Deleted::Strike);
    removal.Build();
    for (auto _ : state) removal.Build();
    removal.Check();
}

/// A bill of material continued in ten tables of equal length, each split off the last by the host's command.
class SplitBom {
public:
    explicit SplitBom(const LargeAssembly& assembly) : assembly_(assembly) {}

    void Split() const {
        const int perTable = assembly_.PartCount() / kSplitInto;
        TevIReportTable_var last = ReportTables(bom_).front();
        for (int table = 1; table < kSplitInto; ++table) last = SplitTable(last, table * perTable + 1);
    }

    void Build() const { bench::Build(bom_); }

    void Check() const {
        const std::vector<TevIReportTable_var> tables = ReportTables(bom_);
        Require(std::ssize(tables) == kSplitInto, "Not split into ten tables");
        const std::vector<Row> all = RowsOf(assembly_);
        const auto perTable = static_cast<std::ptrdiff_t>(all.size()) / kSplitInto;
        auto first = all.begin();
        for (const auto& table : tables) {
            Require(ItemRows(TableOf(table)) == std::vector<Row>(first, first + perTable),
                    "A table does not show its tenth of the lines");
            first += perTable;
        }
    }

private:
    const LargeAssembly& assembly_;
    const scene::Drawing drawing_;
    const TevIDftGenBOM_var bom_ = CreateBom(drawing_, assembly_.root);
};

void Split(benchmark::State& state) {
    const LargeAssembly assembly = DistinctParts(Lines(state));
    TimeOnFreshScenes<SplitBom>(state, &SplitBom::Split, assembly)->Check();
}

void RebuildSplit(benchmark::State& state) {
    const LargeAssembly assembly = DistinctParts(Lines(state));
    const SplitBom bom(assembly);
    bom.Split();
    for (auto _ : state) bom.Build();
    bom.Check();
}

/// Requires one line for each level of the chain, the deepest showing `deepest`.
void CheckChain(const scene::Drawing& drawing, int levels, const std::string& deepest = "") {
    std::vector<Row> expected;
    for (int level = 0; level < levels; ++level)
        expected.push_back({std::to_string(level + 1), "1", "C" + std::to_string(level)});
    if (!deepest.empty()) expected.back().name = deepest;
    Require(ItemRows(drawing.Tables().front()) == expected, "The chain is not listed level by level");
}

void ChainCreate(benchmark::State& state) {
    const Chain chain(Lines(state));
    const auto drawing = TimeOnFreshScenes<scene::Drawing>(
        state, [&chain](const scene::Drawing& drawing) { CreateBom(drawing, chain.root); });
    CheckChain(*drawing, Lines(state));
}

void ChainIsUpToDate(benchmark::State& state) {
    const Chain chain(Lines(state));
    const scene::Drawing drawing;
    const TevIDrwUpdateObservable_var bom = CreateBom(drawing, chain.root);
    for (auto _ : state) Require(bom->IsUpToDate(), "An unchanged chain reads as changed");

    CheckChain(drawing, Lines(state));
    chain.deepest.Remove();
    Require(!bom->IsUpToDate(), "The removal of the deepest part goes unnoticed");
}

void ChainRebuild(benchmark::State& state) {
    const Chain chain(Lines(state));
    const scene::Drawing drawing;
    const TevIBuild_var bom = CreateBom(drawing, chain.root);
    const std::string deepest = "C" + std::to_string(Lines(state) - 1);
    CheckChain(drawing, Lines(state),
               TimeBuildsAfterSwaps(state, bom, {chain.deepest}, chain.deepestPart, deepest));
}

}  // namespace

void RegisterLineCases() {
    SmallAndLarge(benchmark::RegisterBenchmark("SwitchLevels", SwitchLevels, false));
    SmallAndLarge(benchmark::RegisterBenchmark("SwitchLevels/Flat", SwitchLevels, true));
    for (const auto& [name, deleted] :
         {std::pair{"Blank", Deleted::Blank}, std::pair{"Remove", Deleted::Remove},
          std::pair{"Strike", Deleted::Strike}, std::pair{"DoNotDisplay", Deleted::DoNotDisplay}}) {
        SmallAndLarge(
            benchmark::RegisterBenchmark(("RemoveTenth/" + std::string(name)).c_str(), RemoveTenth, deleted));
    }
    SmallAndLarge(benchmark::RegisterBenchmark("RemoveTenth/Balloons", RemoveTenthBallooned));
    SmallAndLarge(benchmark::RegisterBenchmark("RebuildStruck", RebuildStruck));
    SmallAndLarge(benchmark::RegisterBenchmark("Split", Split));
    SmallAndLarge(benchmark::RegisterBenchmark("RebuildSplit", RebuildSplit));
    SmallAndLarge(benchmark::RegisterBenchmark("ChainCreate", ChainCreate));
    SmallAndLarge(benchmark::RegisterBenchmark("ChainIsUpToDate", ChainIsUpToDate));
    SmallAndLarge(benchmark::RegisterBenchmark("ChainRebuild", ChainRebuild));
}

}  // namespace bench
