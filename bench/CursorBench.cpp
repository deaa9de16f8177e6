// One cursor readout: the mouse-move handler writing angle and level into the
// status bar. No event loop runs, so the panels' repaint is not measured.
#include "BenchWindow.h"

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

}  // namespace

BENCHMARK_CAPTURE(BM_CursorReadout, polar, &frmHaupt::mnuPolar_z);
BENCHMARK_CAPTURE(BM_CursorReadout, cartesian, &frmHaupt::mnuKartesisch);
