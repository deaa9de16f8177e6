// Reading and completing a pattern file, as the open command does before it draws.
#include "BenchWindow.h"
#include "PatternFile.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Read(benchmark::State& state, const char* file)
{
    const QString pfad = benchData(file);
    PatternStore store;
    for (auto _ : state) {
        if (loadMainPattern(store, pfad) != LoadError::None)
            state.SkipWithError("unreadable fixture");
        benchmark::DoNotOptimize(store.MaxGewinn);
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Read, listing_361, "nec81/yagi3_14_fs361.out")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Read, plot_361, "nec81/yagi3_14_fs361.plt")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Read, listing_181_completed, "nec81/dipole14_fs181.out")->Unit(benchmark::kMicrosecond);
// A whole engine run: three frequencies, both cuts each (2,429 lines); at most 1 ms.
BENCHMARK_CAPTURE(BM_Read, engine_run_3_frequencies, "runs/yagi3_sweep_gnd_2fr.out")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Read, engine_plot_with_deck, "runs/yagi3_sweep_gnd_2fr.plt")->Unit(benchmark::kMicrosecond);
