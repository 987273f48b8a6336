// How long the host's only thread waits for the library on an assembly of N leaf occurrences.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <iostream>
#include <unordered_map>

#include "TevIDftGenBalloonsFactory.h"
#include "drafting/TevGenBOM.h"
#include "drafting/TevUpdate.h"
#include "product/TevProduct.h"
#include "scene/GeneratedViews.h"
#include "scene/Products.h"
#include "scene/Session.h"

namespace {

constexpr int kChildrenPerNode = 10;
constexpr int kInstancesPerPart = 100;

void Require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

scene::Product MakePart(const std::string& name, const scene::Material& material) {
    return scene::Part(name)
        .Set("V_description", "Machined to drawing " + name)
        .Set("V_Weight", 0.25)
        .SetMaterial(material);
}

/// Ten children for each node, every sub-assembly a reference of its own, and the parts used in turn.
class LargeAssembly {
public:
    explicit LargeAssembly(const benchmark::State& state) : leaves(static_cast<int>(state.range(0))) {
        for (int i = 0; i < leaves / kInstancesPerPart; ++i)
            parts.push_back(MakePart("P" + std::to_string(i), steel));
        root = MakeNode(leaves);
    }

    int PartCount() const { return static_cast<int>(parts.size()); }

    const int leaves;
    const scene::Material steel{"Steel"};
    std::vector<scene::Product> parts;
    std::vector<scene::Instance> instancesOfFirstPart;
    scene::Product root{nullptr};

private:
    scene::Product MakeNode(int leavesBelow) {
        scene::Product node = scene::Assembly("A" + std::to_string(nodes_++), {});
        for (int child = 0; child < kChildrenPerNode; ++child) {
            if (leavesBelow > kChildrenPerNode) {
                node.Add(MakeNode(leavesBelow / kChildrenPerNode));
                continue;
            }
            const int part = placed_++ % PartCount();
            const scene::Instance instance = node.Add(parts[part]);
            if (part == 0) instancesOfFirstPart.push_back(instance);
        }
        return node;
    }

    int nodes_ = 0;
    int placed_ = 0;
};

/// A new drawing's standard has no style for it, so it lists all levels in the six default columns.
TevIDftGenBOM_var CreateBom(const scene::Drawing& drawing, const LargeAssembly& assembly) {
    const double position[2] = {};
    TevIDftGenBOM_var bom;
    const TevIDftBOMCreationFactory_var factory = drawing.Object();
    Require(factory->CreateBOM(position, assembly.root.Reference(), bom) == S_OK, "No bill of material was made");
    return bom;
}

void CheckTable(const scene::Drawing& drawing, const LargeAssembly& assembly) {
    constexpr int kQuantityColumn = 2;
    const scene::Table table = drawing.Tables().front();
    Require(table.RowCount() == assembly.PartCount() + 1 && table.ColumnCount() == 6, "Wrong size of table");
    int total = 0;
    for (int row = 2; row <= table.RowCount(); ++row) total += std::stoi(table.Text(row, kQuantityColumn));
    Require(total == assembly.leaves, "Wrong total quantity");
}

void CountLeaves(const TevIPLMNavOccurrence_var& occurrence, std::unordered_map<TevBaseUnknown*, int>& counts) {
    TevListValTevIPLMNavOccurrence_var children;
    occurrence->ListChildOccurrences(children);
    for (const auto& child : children) CountLeaves(child, counts);
    if (!children.IsEmpty()) return;
    TevIPLMNavReference_var reference;
    occurrence->GetRelatedReference(reference);
    ++counts[reference.Identity()];
}

/// The floor: what the host alone takes to show every leaf.
void Walk(benchmark::State& state) {
    const LargeAssembly assembly(state);
    assembly.root.Leaves();  // The host makes its occurrences on first use.
    std::unordered_map<TevBaseUnknown*, int> counts;
    for (auto _ : state) {
        counts.clear();
        CountLeaves(assembly.root.Occurrence(), counts);
    }
    Require(std::ssize(counts) == assembly.PartCount(), "Wrong number of parts");
    for (const auto& [part, count] : counts) Require(count == kInstancesPerPart, "Wrong count");
}

void IsUpToDate(benchmark::State& state) {
    const LargeAssembly assembly(state);
    const scene::Drawing drawing;
    const TevIDrwUpdateObservable_var bom = CreateBom(drawing, assembly);
    for (auto _ : state) Require(bom->IsUpToDate(), "An unchanged product reads as changed");

    CheckTable(drawing, assembly);
    assembly.instancesOfFirstPart.back().Remove();
    Require(!bom->IsUpToDate(), "A removed instance goes unnoticed");
}

void Rebuild(benchmark::State& state) {
    const LargeAssembly assembly(state);
    const scene::Drawing drawing;
    const TevIBuild_var bom = CreateBom(drawing, assembly);
    const std::pair<scene::Product, std::string> variants[] = {{assembly.parts[0], "P0"},
                                                               {MakePart("Spare", assembly.steel), "Spare"}};
    int current = 0;
    const int features = drawing.FeatureCount();
    for (auto _ : state) {
        state.PauseTiming();
        current = 1 - current;
        for (const auto& instance : assembly.instancesOfFirstPart) instance.Replace(variants[current].first);
        state.ResumeTiming();
        Require(bom->Build() == S_OK, "The build failed");
    }

    CheckTable(drawing, assembly);
    Require(drawing.Tables().front().Rows()[1].starts_with("1|100|" + variants[current].second + "|"),
            "The new part has not taken the old one's line");
    Require(drawing.FeatureCount() == features, "Rebuilding makes the document grow");
}

void Create(benchmark::State& state) {
    const LargeAssembly assembly(state);
    scene::Drawing drawing;
    for (auto _ : state) {
        state.PauseTiming();
        drawing = scene::Drawing();
        state.ResumeTiming();
        CreateBom(drawing, assembly);
    }
    CheckTable(drawing, assembly);
}

void Balloons(benchmark::State& state) {
    const LargeAssembly assembly(state);
    const scene::Drawing drawing;
    const TevIDftGenBOM_var bom = CreateBom(drawing, assembly);
    const scene::GeneratedView view(drawing.Sheets().front().AddView("Front"));
    int shown = 0;
    for (const auto& leaf : assembly.root.Leaves()) {
        constexpr int kPerRow = 317;
        const auto [row, column] = std::div(shown++, kPerRow);
        view.Show(leaf, scene::Rectangle({10.0 * column, 10.0 * row}, {10.0 * column + 8, 10.0 * row + 8}));
    }

    const TevIDftPublicGenBalloonsFactory_var generator = view.Object();
    TevListValTevBaseUnknown_var made;
    for (auto _ : state) {
        state.PauseTiming();
        TevIDftGenBalloonsFactory_var(generator)->RemoveGeneratedBalloons();
        state.ResumeTiming();
        const unsigned char perProduct = 1, no = 0;
        Require(generator->GenerateBalloons(bom, perProduct, 1, no, no, no, made) == S_OK, "The generation failed");
    }

    std::unordered_set<std::string> labels;
    for (const auto& balloon : view.Balloons()) labels.insert(balloon.Text());
    Require(made.Size() == assembly.PartCount() && std::ssize(labels) == made.Size(),
            "Not one balloon for each item");
}

void Sizes(benchmark::internal::Benchmark* family) {
    family->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Walk)->Apply(Sizes);
BENCHMARK(IsUpToDate)->Apply(Sizes);
BENCHMARK(Rebuild)->Apply(Sizes);
BENCHMARK(Create)->Apply(Sizes);
BENCHMARK(Balloons)->Apply(Sizes);

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        scene::LoadPlugin(VELLUMOD_LIBRARY);
        const scene::Diagnostics diagnostics;
        Require(benchmark::RunSpecifiedBenchmarks() > 0, "Nothing was run");
        Require(diagnostics.errors.empty(), "The library logged a failed check");
    } catch (const std::exception& error) {
        std::cerr << "large_assemblies: " << error.what() << '\n';
        return 1;
    }
    std::cerr << "Peak memory: " << PeakMegabytes() << " MB\n";
    return 0;
}
