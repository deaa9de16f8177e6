// One cursor readout: the mouse-move handler writing angle and level into the
// status bar. No event loop runs, so the panels' repaint is not measured.
#include "BenchWindow.h"
#include "StatusBar.h"

#include <benchmark/benchmark.h>

#include <QAction>

#include <array>

namespace {

void BM_CursorReadout(benchmark::State& state, QAction* frmHaupt::*mode)
{
    BenchWindow bench;
    frmHaupt& w = bench.window();
    (w.*mode)->trigger();
    // A path across the canvas, so that most moves change both panels.
    std::array<std::pair<float, float>, 64> path;
    for (std::size_t i = 0; i < path.size(); ++i)
        path[i] = {float(20 + 7 * i), float(30 + 5 * ((i * 37) % 64))};
    std::size_t i = 0;
    for (auto _ : state) {
        const auto [x, y] = path[i++ % path.size()];
        w.PicDiagramm_MouseMove(x, y);
    }
}

// What a readout writes: two panels with new texts.
void BM_StatusPanels(benchmark::State& state)
{
    BenchWindow bench;
    StatusBar& bar = *bench.window().StatusBar1;
    const QString winkel[] = {QStringLiteral(" 26° "), QStringLiteral(" 27° ")};
    const QString pegel[] = {QStringLiteral("-6.1dB"), QStringLiteral("-6.2dB")};
    int i = 0;
    for (auto _ : state) {
        bar.setPanelText(4, winkel[i & 1]);
        bar.setPanelText(5, pegel[i & 1]);
        ++i;
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_CursorReadout, polar, &frmHaupt::mnuPolar_z);
BENCHMARK_CAPTURE(BM_CursorReadout, cartesian, &frmHaupt::mnuKartesisch);
BENCHMARK(BM_StatusPanels);
