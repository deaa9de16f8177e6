// A full redraw of each view through the window's own commands: the view
// command clears and draws grid, scale labels, both planes' traces and the
// captions; "vergleichen" then lays the comparison pattern over it.
#include "BenchWindow.h"
#include "Canvas.h"
#include "Diagram.h"
#include "MainCommands.h"
#include "PatternFile.h"
#include "PolarGeometry.h"

#include <benchmark/benchmark.h>

namespace {

struct View {
    void (MainCommands::*mode)();
    void (MainCommands::*plane)();
};

void BM_Redraw(benchmark::State& state, View view)
{
    BenchWindow bench;
    MainCommands& c = bench.commands();
    (c.*view.plane)();
    (c.*view.mode)();
    for (auto _ : state) {
        (c.*view.mode)();
        c.mnuVergleichen_Click();
    }
}

// The open command: read the file, clear and draw the centred polar view.
void BM_OpenCommand(benchmark::State& state)
{
    BenchWindow bench;
    const QString pfad = benchData("nec81/yagi3_14_fs361.out");
    for (auto _ : state) {
        bench.answer(pfad);
        bench.commands().mnuDateiOeffnen_Click();
    }
}

// The drawing alone, in the steps of the polar view commands with both planes
// and the comparison: it measures the diagram code whatever the handlers do.
void BM_PolarDiagram(benchmark::State& state, bool versetzt)
{
    BenchWindow bench;
    MainCommands& c = bench.commands();
    loadComparisonPattern(c.store(), benchData("nec81/dipole14_fs181.out"));
    c.mnuHV_Click();
    Diagram& d = c.diagram();
    for (auto _ : state) {
        c.canvas().clear();
        c.store().Radius = versetzt ? polar::radiusVersetzt : polar::radiusZentriert;
        c.store().Speichenwinkel = 0;
        d.PolarGitter();
        if (versetzt)
            d.SkalaPolarVersetzt();
        else
            d.SkalaPolarZentriert();
        d.PolarKurven();
        d.PolarVergleich();
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Redraw, polar_centred_HV, View{&MainCommands::mnuPolar_z_Click, &MainCommands::mnuHV_Click})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Redraw, polar_offset_HV, View{&MainCommands::mnuPolar_v_Click, &MainCommands::mnuHV_Click})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Redraw, cartesian_H, View{&MainCommands::mnuKartesisch_Click, &MainCommands::mnuHorizontal_Click})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Redraw, cartesian_HV, View{&MainCommands::mnuKartesisch_Click, &MainCommands::mnuHV_Click})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCommand)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PolarDiagram, centred_HV_compared, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PolarDiagram, offset_HV_compared, true)->Unit(benchmark::kMicrosecond);
