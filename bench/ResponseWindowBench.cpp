// "Frequenzgang…" on a run of 21 frequencies: what the menu command costs
// until the window's chart is drawn, the target being one frame (16 ms).
#include "BenchWindow.h"
#include "FrequencyResponse.h"
#include "MainCommands.h"
#include "PatternFile.h"
#include "ResponseChart.h"
#include "ResponseView.h"
#include "frmFrequenzgang.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>

#include <cmath>

#include <benchmark/benchmark.h>

namespace {

void BM_FrequencyResponseWindow(benchmark::State& state)
{
    BenchWindow bench;
    MainCommands& c = bench.commands();
    bench.answer(benchData("sweeps/dipole_resonance_21.out"));
    c.mnuDateiOeffnen_Click();
    for (auto _ : state) {
        c.mnuFrequenzgang_Click();
        frmFrequenzgang* fenster = c.responseWindow();
        benchmark::DoNotOptimize(fenster->PicFrequenzgang->picture().bits());
        state.PauseTiming();
        c.closeResponseWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

// Choosing another frequency with the window open: the main window's redraw and the chart's mark.
void BM_FrequencyResponseMark(benchmark::State& state)
{
    BenchWindow bench;
    MainCommands& c = bench.commands();
    bench.answer(benchData("sweeps/dipole_resonance_21.out"));
    c.mnuDateiOeffnen_Click();
    c.mnuFrequenzgang_Click();
    int k = 0;
    for (auto _ : state) {
        c.mnuFrequenz_Click(k = (k + 1) % 21);
        benchmark::DoNotOptimize(c.responseWindow()->PicFrequenzgang->picture().bits());
    }
}

}  // namespace

BENCHMARK(BM_FrequencyResponseWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrequencyResponseMark)->Unit(benchmark::kMillisecond);

namespace {

// The chart alone, as lobara-render --sweep draws it, for the 21 frequencies.
void BM_FrequencyResponseChart(benchmark::State& state)
{
    PatternRun run;
    loadRun(benchData("sweeps/dipole_resonance_21.out"), run);
    const ResponseChart chart(frequencyResponse(run, 50), QStringLiteral("dipole_resonance_21.out"));
    for (auto _ : state)
        benchmark::DoNotOptimize(chart.image().bits());
}

}  // namespace

BENCHMARK(BM_FrequencyResponseChart)->Unit(benchmark::kMillisecond);

namespace {

// "Messung laden…" of a network analyser's largest file, 10,001 points, until
// the window's chart is drawn with it: the target is one frame (16 ms).
void BM_MeasurementOf10001Points(benchmark::State& state)
{
    const QString pfad = QDir::temp().filePath(QStringLiteral("lobara_bench_10001.s1p"));
    {
        QFile file(pfad);
        file.open(QIODevice::WriteOnly);
        file.write("! 10001 points\n# Hz S RI R 50\n");
        for (int k = 0; k <= 10000; ++k)
            file.write(QStringLiteral("%1 %2 %3\n")
                           .arg(13'000'000 + k * 200)
                           .arg(0.3 * std::cos(k / 300.0), 0, 'f', 6)
                           .arg(0.3 * std::sin(k / 300.0), 0, 'f', 6)
                           .toLatin1());
    }
    BenchWindow bench;
    MainCommands& c = bench.commands();
    bench.answer(benchData("sweeps/dipole_resonance_21.out"));
    c.mnuDateiOeffnen_Click();
    c.mnuFrequenzgang_Click();
    for (auto _ : state) {
        bench.answer(pfad);
        c.loadMeasurement();
        benchmark::DoNotOptimize(c.responseWindow()->PicFrequenzgang->picture().bits());
    }
    QFile::remove(pfad);
}

}  // namespace

BENCHMARK(BM_MeasurementOf10001Points)->Unit(benchmark::kMillisecond);
