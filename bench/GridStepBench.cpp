// Stepping frequencies in the window: a run of 3-D tables (cut through each
// frequency's maximum, or where the user put the cuts) against a run of two
// true cuts a frequency.
#include "BenchWindow.h"
#include "MainCommands.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FrequencyStep(benchmark::State& state, const char* file, bool chosen)
{
    BenchWindow bench;
    MainCommands& c = bench.commands();
    bench.answer(benchData(file));
    c.mnuDateiOeffnen_Click();
    if (chosen)
        c.ringUp();
    const int n = int(c.run().frequencies.size());
    int k = 0;
    for (auto _ : state) {
        k = (k + 1) % n;
        c.mnuFrequenz_Click(k);
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_FrequencyStep, two_cuts, "runs/yagi3_sweep_gnd_2fr.out", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrequencyStep, grid_through_maximum, "grids/grid_coarse10_gnd.out", false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrequencyStep, grid_chosen_cut, "grids/grid_coarse10_gnd.out", true)
    ->Unit(benchmark::kMicrosecond);
