// One cursor readout: the mouse-move handler writing angle and level into the
// status bar. No event loop runs, so the panels' repaint is not measured.
#include "BenchWindow.h"
#include "MainCommands.h"
#include "StatusBar.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

void BM_CursorReadout(benchmark::State& state, void (MainCommands::*mode)())
{
    BenchWindow bench;
    MainCommands& c = bench.commands();
    (c.*mode)();
    // A path across the canvas, so that most moves change both panels.
    std::array<std::pair<float, float>, 64> path;
    for (std::size_t i = 0; i < path.size(); ++i)
        path[i] = {float(20 + 7 * i), float(30 + 5 * ((i * 37) % 64))};
    std::size_t i = 0;
    for (auto _ : state) {
        const auto [x, y] = path[i++ % path.size()];
        c.PicDiagramm_MouseMove(x, y);
    }
}

// What a readout writes: two panels with new texts.
void BM_StatusPanels(benchmark::State& state)
{
    BenchWindow bench;
    StatusBar& bar = bench.commands().statusBar();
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

BENCHMARK_CAPTURE(BM_CursorReadout, polar, &MainCommands::mnuPolar_z_Click);
BENCHMARK_CAPTURE(BM_CursorReadout, cartesian, &MainCommands::mnuKartesisch_Click);
BENCHMARK(BM_StatusPanels);
