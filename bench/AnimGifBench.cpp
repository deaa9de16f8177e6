// Splitting atom.gif into frames with AnimGifLaden, as the about window does
// each time it opens.
#include "AnimGifLaden.h"
#include "ImageArray.h"
#include "MessageBox.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QLabel>

namespace {

void BM_AnimGifLaden(benchmark::State& state)
{
    const QString pfad = QStringLiteral(LOBARA_ATOM_GIF);
    if (!QFileInfo::exists(pfad)) {
        state.SkipWithError("atom.gif is missing");
        return;
    }
    QLabel first;
    ImageArray images(&first);
    bool ok = true;
    const MessageHandler before = setMessageHandler([&](const QString&) { ok = false; });
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnimGifLaden(pfad, images));
        if (!ok) {
            state.SkipWithError("AnimGifLaden reported an error");
            break;
        }
    }
    setMessageHandler(before);
}

}  // namespace

BENCHMARK(BM_AnimGifLaden)->Unit(benchmark::kMillisecond);
