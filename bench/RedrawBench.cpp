// A full redraw of each view through the window's own commands: the view
// command clears and draws grid, scale labels, both planes' traces and the
// captions; "vergleichen" then lays the comparison pattern over it.
#include "BenchWindow.h"
#include "Canvas.h"
#include "Diagram.h"
#include "PatternFile.h"
#include "PolarGeometry.h"

#include <benchmark/benchmark.h>

#include <QAction>

namespace {

struct View {
    QAction* frmHaupt::*mode;
    QAction* frmHaupt::*plane;
};

void BM_Redraw(benchmark::State& state, View view)
{
    BenchWindow bench;
    frmHaupt& w = bench.window();
    (w.*view.plane)->trigger();
    (w.*view.mode)->trigger();
    for (auto _ : state) {
        (w.*view.mode)->trigger();
        w.mnuVergleichen->trigger();
    }
}

// The open command: read the file, clear and draw the centred polar view.
void BM_OpenCommand(benchmark::State& state)
{
    BenchWindow bench;
    const QString pfad = benchData("nec81/yagi3_14_fs361.out");
    for (auto _ : state) {
        bench.answer(pfad);
        bench.window().mnuDateiÖffnen->trigger();
    }
}

// The drawing alone, in the steps of the polar view commands with both planes
// and the comparison: it measures the diagram code whatever the handlers do.
void BM_PolarDiagram(benchmark::State& state, bool versetzt)
{
    BenchWindow bench;
    frmHaupt& w = bench.window();
    vergleichsmusterLaden(w.store(), benchData("nec81/dipole14_fs181.out"));
    w.mnuHV->setChecked(true);
    Diagram& d = w.diagram();
    for (auto _ : state) {
        w.PicDiagramm->clear();
        w.store().Radius = versetzt ? polar::radiusVersetzt : polar::radiusZentriert;
        w.store().Speichenwinkel = 0;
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

BENCHMARK_CAPTURE(BM_Redraw, polar_centred_HV, View{&frmHaupt::mnuPolar_z, &frmHaupt::mnuHV})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Redraw, polar_offset_HV, View{&frmHaupt::mnuPolar_v, &frmHaupt::mnuHV})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Redraw, cartesian_H, View{&frmHaupt::mnuKartesisch, &frmHaupt::mnuHorizontal})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Redraw, cartesian_HV, View{&frmHaupt::mnuKartesisch, &frmHaupt::mnuHV})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCommand)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PolarDiagram, centred_HV_compared, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PolarDiagram, offset_HV_compared, true)->Unit(benchmark::kMicrosecond);
