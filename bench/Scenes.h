// The products, drawings and checks that the cases of the benchmark share.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TevIReport.h"
#include "drafting/TevGenBOM.h"
#include "drafting/TevUpdate.h"
#include "scene/Drawings.h"
#include "scene/GeneratedViews.h"
#include "scene/Products.h"

namespace bench {

/// Times `measure` on a scene made afresh for each iteration, and answers the last. The clock stands while a scene
/// is made and while the one before is dropped.
template <class Scene, class Measure, class... Arguments>
std::unique_ptr<Scene> TimeOnFreshScenes(benchmark::State& state, Measure measure, const Arguments&... arguments) {
    std::unique_ptr<Scene> scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.reset();
        scene = std::make_unique<Scene>(arguments...);
        state.ResumeTiming();
        std::invoke(measure, *scene);
    }
    return scene;
}

/// Fails the whole run: a case whose result is wrong has measured nothing.
void Require(bool condition, const std::string& problem);

scene::Product MakePart(const std::string& name, const scene::Material& material);

/// How a tree is shaped: how many leaves share one part, and how many children each node has.
struct TreeShape {
    int instancesPerPart = 1;
    int childrenPerNode = 10;
};

/// Every sub-assembly a reference of its own, and the parts used in turn, so that the first level lists the
/// root's children and all levels list one line per part. The number of leaves is a power of the children per node.
class LargeAssembly {
public:
    LargeAssembly(int parts, TreeShape shape);

    int PartCount() const { return static_cast<int>(parts.size()); }
    /// The lines of a first-level bill of material.
    int FirstLevelCount() const { return shape_.childrenPerNode; }

    const int leaves;
    const scene::Material steel{"Steel"};
    std::vector<scene::Product> parts;
    /// By part, in the order in which they were placed.
    std::vector<std::vector<scene::Instance>> instances;
    scene::Product root{nullptr};

private:
    scene::Product MakeNode(int leavesBelow);

    const TreeShape shape_;
    int nodes_ = 0;
    int placed_ = 0;
};

/// Each level holds a part of its own and the next level, so that all levels list one line per level.
struct Chain {
    explicit Chain(int levels);

    const scene::Material steel{"Steel"};
    scene::Product root{nullptr};
    scene::Product deepestPart{nullptr};
    scene::Instance deepest{nullptr};
};

/// In a new drawing, whose standard has no style for it: all levels in the six default columns, and the lines of
/// removed products left blank.
TevIDftGenBOM_var CreateBom(const scene::Drawing& drawing, const scene::Product& root);

/// Requires a build, its tables included, to succeed.
void Build(const TevIBuild_var& bom);

/// Times builds, each after `instances` were turned, while the clock stood, from `part` to a new spare part or
/// back. Answers the name of the part that they show at the end.
std::string TimeBuildsAfterSwaps(benchmark::State& state, const TevIBuild_var& bom,
                                 const std::vector<scene::Instance>& instances, const scene::Product& part,
                                 const std::string& name);

/// The report tables of a bill of material, in order, as the host's editor shows them.
std::vector<TevIReportTable_var> ReportTables(const TevIReport_var& report);
scene::Table TableOf(const TevIReportTable_var& table);

/// The item number, quantity and name of each row of a table in the default columns, after its title row.
struct Row {
    std::string item;
    std::string quantity;
    std::string name;

    bool operator==(const Row&) const = default;
};
std::vector<Row> ItemRows(const scene::Table& table);

/// The rows of all levels of an assembly whose parts were numbered in the order in which they were placed.
std::vector<Row> RowsOf(const LargeAssembly& assembly);

/// Requires the table of a bill of material that lists every part of the assembly once.
void CheckTable(const scene::Table& table, const LargeAssembly& assembly);

/// Shows each leaf of the assembly in the view, each apart from the others, so that each can have a balloon.
void ShowEveryLeaf(const scene::GeneratedView& view, const LargeAssembly& assembly);

/// Generates a balloon on each instance that the view shows, into a new set of the bill of material's; answers how
/// many were made. Fails the run when the generation fails.
int BalloonEachInstance(const scene::GeneratedView& view, const TevIDftGenBOM_var& bom);

/// Places by hand a balloon on each instance that the view shows, showing the item number of its part's line;
/// answers how many were placed. Fails the run when a part has no line.
int PlaceBalloonOnEachInstance(const scene::GeneratedView& view, const TevIReport_var& report,
                               const LargeAssembly& assembly);

}  // namespace bench
