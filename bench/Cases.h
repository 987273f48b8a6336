// The families of cases, each registered at both of its sizes.
#pragma once

#include <benchmark/benchmark.h>

namespace bench {

/// The sizes of a case counted in lines, or in levels or instances: CI runs the smaller.
inline void SmallAndLarge(benchmark::internal::Benchmark* family) {
    family->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
}

/// The name of the switch under which the library keeps one tracker per instance. The library reads it when it is
/// loaded, so the cases under it run in a process of their own.
inline constexpr const char* kOldBomSwitch = "DFT_OLD_BOM";

/// The host's walk, and the library's answers, on large trees of few parts and of many.
void RegisterTreeCases();
/// Bills of material of many lines: levels switched, products removed, tables split, and a deep chain.
void RegisterLineCases();
/// Those that need the old bill of material's switch.
void RegisterOldBomCases();

}  // namespace bench
