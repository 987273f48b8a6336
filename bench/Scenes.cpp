// The products, drawings and checks that the cases of the benchmark share.
#include "Scenes.h"

#include <cstdlib>
#include <stdexcept>
#include <unordered_map>

#include "TevIDftGenBalloonsFactory.h"
#include "TevIReportLine.h"
#include "TevIReportTable.h"
#include "drafting/TevTable.h"

namespace bench {

// Throws when `condition` is false, which ends the whole run: `main` catches the exception, prints
// `problem` and returns 1. In the process under the switch that 1 is neither success nor
// `kRanNothing`, so the first process fails as well.
void Require(bool condition, const std::string& problem) {
    if (!condition) throw std::runtime_error(problem);
}

scene::Product MakePart(const std::string& name, const scene::Material& material) {
    return scene::Part(name)
        .Set("V_description", "Machined to drawing " + name)
        .Set("V_Weight", 0.25)
        .SetMaterial(material);
}

LargeAssembly::LargeAssembly(int partCount, TreeShape shape)
    : leaves(partCount * shape.instancesPerPart), instances(partCount), shape_(shape) {
    // The parts must all exist before the tree is built, since `MakeNode` takes its leaves from
    // `parts` and records them in `instances`, which is sized above.
    for (int i = 0; i < partCount; ++i) parts.push_back(MakePart("P" + std::to_string(i), steel));
    root = MakeNode(leaves);
}

// Builds a subtree depth first. With ten children per node, 1000 leaves become ten nodes of 100,
// each of ten nodes of 10, each of ten leaves. The count must be a power of `childrenPerNode`, or
// the division drops a remainder and the tree no longer has `leaves` leaves: 50 would give ten
// nodes of ten.
scene::Product LargeAssembly::MakeNode(int leavesBelow) {
    scene::Product node = scene::Assembly("A" + std::to_string(nodes_++), {});
    for (int child = 0; child < shape_.childrenPerNode; ++child) {
        if (leavesBelow > shape_.childrenPerNode) {
            node.Add(MakeNode(leavesBelow / shape_.childrenPerNode));
            continue;
        }
        // Deals the parts out in turn across the whole tree: with three parts, the leaves are P0,
        // P1, P2, P0 and so on. Each part so gets its `instancesPerPart`, and the parts first
        // appear in the order that `RowsOf` expects.
        const int part = placed_++ % PartCount();
        instances[part].push_back(node.Add(parts[part]));
    }
    return node;
}

// Builds from the deepest level up, so that each node is complete when it is added to its parent.
// Three levels give L0 with C0 and L1, L1 with C1 and L2, and L2 with C2 alone.
Chain::Chain(int levels) {
    scene::Product below{nullptr};
    for (int level = levels - 1; level >= 0; --level) {
        scene::Product node = scene::Assembly("L" + std::to_string(level), {});
        const scene::Product part = MakePart("C" + std::to_string(level), steel);
        const scene::Instance instance = node.Add(part);
        // Null only in the first pass, at the deepest level, whose part and instance are kept for
        // the cases that remove or replace them.
        if (below.Reference()) {
            node.Add(below);
        } else {
            deepestPart = part;
            deepest = instance;
        }
        below = node;
    }
    root = below;
}

TevIDftGenBOM_var CreateBom(const scene::Drawing& drawing, const scene::Product& root) {
    const double position[2] = {};
    TevIDftGenBOM_var bom;
    const TevIDftBOMCreationFactory_var factory = drawing.Object();
    Require(factory->CreateBOM(position, root.Reference(), bom) == S_OK, "No bill of material was made");
    return bom;
}

void Build(const TevIBuild_var& bom) { Require(bom->Build() == S_OK, "The build failed"); }

std::string TimeBuildsAfterSwaps(benchmark::State& state, const TevIBuild_var& bom,
                                 const std::vector<scene::Instance>& instances, const scene::Product& part,
                                 const std::string& name) {
    // The instances must hold `part` on entry. As `current` is flipped before its first use, the
    // first pass swaps in the spare, and every timed build has a real change to take in.
    const std::pair<scene::Product, std::string> variants[] = {
        {part, name}, {MakePart("Spare", scene::Material("Steel")), "Spare"}};
    int current = 0;
    for (auto _ : state) {
        state.PauseTiming();
        current = 1 - current;
        for (const auto& instance : instances) instance.Replace(variants[current].first);
        state.ResumeTiming();
        Build(bom);
    }
    // What the last build should show: the spare after an odd number of passes, `name` after an
    // even number.
    return variants[current].second;
}

std::vector<TevIReportTable_var> ReportTables(const TevIReport_var& report) {
    std::vector<TevIReportTable_var> tables;
    for (TevListIterator table = report->GetReportTables(); !table.IsDone(); ++table)
        tables.emplace_back(table.CurrentItem());
    return tables;
}

scene::Table TableOf(const TevIReportTable_var& table) {
    TevIDrwTableModel_var model;
    Require(table->GetTableModel(model) == S_OK, "A report table has no drawing table");
    return scene::Table(model);
}

// Fails unless there are six columns, since the fixed column numbers would otherwise read the
// wrong cells. Rows count from 1 and the first is skipped as the heading, so a table of one row
// gives an empty list.
std::vector<Row> ItemRows(const scene::Table& table) {
    constexpr int kItemColumn = 1, kQuantityColumn = 2, kNameColumn = 3;
    Require(table.ColumnCount() == 6, "Not the six default columns");
    std::vector<Row> rows;
    for (int row = 2; row <= table.RowCount(); ++row) {
        rows.push_back(
            {table.Text(row, kItemColumn), table.Text(row, kQuantityColumn), table.Text(row, kNameColumn)});
    }
    return rows;
}

// The expected lines, worked out from the tree alone: P0 with ten instances gives "1", "10", "P0".
std::vector<Row> RowsOf(const LargeAssembly& assembly) {
    std::vector<Row> rows;
    for (int part = 0; part < assembly.PartCount(); ++part) {
        rows.push_back({std::to_string(part + 1), std::to_string(assembly.instances[part].size()),
                        "P" + std::to_string(part)});
    }
    return rows;
}

// The comparison includes the order of the lines.
void CheckTable(const scene::Table& table, const LargeAssembly& assembly) {
    Require(ItemRows(table) == RowsOf(assembly), "The table does not list each part once with its quantity");
}

void ShowEveryLeaf(const scene::GeneratedView& view, const LargeAssembly& assembly) {
    int shown = 0;
    for (const auto& leaf : assembly.root.Leaves()) {
        constexpr int kPerRow = 317;
        // Squares of 8 at a spacing of 10 never overlap. Leaf 320, counted from 0, falls in row 1,
        // column 3, and spans 30 to 38 across and 10 to 18 up.
        const auto [row, column] = std::div(shown++, kPerRow);
        view.Show(leaf, scene::Rectangle({10.0 * column, 10.0 * row}, {10.0 * column + 8, 10.0 * row + 8}));
    }
}

// Only the call's success is checked here; a caller that needs one balloon for each instance has
// to compare the count returned.
int BalloonEachInstance(const scene::GeneratedView& view, const TevIDftGenBOM_var& bom) {
    TevListValTevBaseUnknown_var made;
    const unsigned char perInstance = 0, no = 0;
    Require(TevIDftPublicGenBalloonsFactory_var(view.Object())
                    ->GenerateBalloons(bom, perInstance, 1, no, no, no, made) == S_OK,
            "The generation failed");
    return made.Size();
}

int PlaceBalloonOnEachInstance(const scene::GeneratedView& view, const TevIReport_var& report,
                               const LargeAssembly& assembly) {
    // Filled in one pass over the lines, so that each leaf below finds its number without a search
    // through them all.
    std::unordered_map<TevBaseUnknown_var, TevIKveParm_var> numbers;  // By part.
    for (TevListIterator lines = report->GetListReportLines(); !lines.IsDone(); ++lines) {
        const TevIReportLine_var line = lines.CurrentItem();
        TevBaseUnknown_var part;
        TevIKveParm_var number;
        Require(line && SUCCEEDED(line->GetAssociatedComponent(part)) && SUCCEEDED(line->GetItemNumberParm(number)),
                "A line without product or number");
        // Should two lines have the same part, the first keeps its place.
        numbers.emplace(part, number);
    }

    int placed = 0;
    for (const auto& leaf : assembly.root.Leaves()) {
        TevBaseUnknown_var part;
        // A leaf is an instance, while the map is keyed by part, so the lookup goes through the
        // product that the instance refers to.
        leaf->GetLinkedProduct(0)->QueryReference(part, IID_TevIPrdObject);
        const auto number = numbers.find(part);
        Require(number != numbers.end(), "An instance of no line");
        view.AddBalloon(leaf).Link(number->second);
        ++placed;
    }
    return placed;
}

}  // namespace bench
