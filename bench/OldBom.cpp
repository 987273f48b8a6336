// How long the old bill of material, which tracks each instance on its own, takes when many instances go.
#include "Cases.h"
#include "Scenes.h"
#include "drafting/TevUpdate.h"

namespace bench {
namespace {

/// All leaves are instances of one part, and every other one has just been removed.
class HalfRemoved {
public:
    explicit HalfRemoved(int instances) : assembly_(1, {.instancesPerPart = instances}) {
        bool removed = false;
        for (const auto& instance : assembly_.instances.front()) {
            if ((removed = !removed)) instance.Remove();
        }
    }

    void Build() const { bench::Build(bom_); }

    /// Also requires a tracker for each instance that stays, which only the old bill of material keeps.
    void Check() const {
        const int left = assembly_.leaves / 2;
        const std::vector<Row> expected = {{"1", std::to_string(left), "P0"}};
        Require(ItemRows(drawing_.Tables().front()) == expected, "The quantity is not that of the instances left");
        Require(TevIReport_var(bom_)->GetListInstanceTracker().Size() == left,
                "Not one tracker for each instance left: is the switch on?");
    }

private:
    const LargeAssembly assembly_;
    const scene::Drawing drawing_;
    const TevIDftGenBOM_var bom_ = CreateBom(drawing_, assembly_.root);
};

/// The first build after the removal, in a fresh drawing each time.
void RemoveHalfOfOnePart(benchmark::State& state) {
    TimeOnFreshScenes<HalfRemoved>(state, &HalfRemoved::Build, static_cast<int>(state.range(0)))->Check();
}

}  // namespace

void RegisterOldBomCases() {
    SmallAndLarge(benchmark::RegisterBenchmark("OldBom/RemoveHalfOfOnePart", RemoveHalfOfOnePart));
}

}  // namespace bench
