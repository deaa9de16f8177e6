// Splitting atom.gif into frames with AnimGifLaden, as the about window does
// each time it opens.
#include LOBARA_GIF_LOADER  // the header of about/ that declares AnimGifLaden

#include "MessageBox.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QWidget>

#include <type_traits>

namespace {

// The image array is whatever type the loader takes; it gets a host widget
// when its constructor wants a parent.
template <typename Result, typename Path, typename Images>
void splitRepeatedly(benchmark::State& state, Result (*laden)(Path, Images&))
{
    using Array = std::remove_cvref_t<Images>;
    QWidget host;
    auto run = [&](Array& images) {
        QString pfad = QStringLiteral(LOBARA_ATOM_GIF);
        bool ok = true;
        const MessageHandler before = setMessageHandler([&](const QString&) { ok = false; });
        for (auto _ : state) {
            benchmark::DoNotOptimize(laden(pfad, images));
            if (!ok) {
                state.SkipWithError("AnimGifLaden reported an error");
                break;
            }
        }
        setMessageHandler(before);
    };
    if constexpr (std::is_constructible_v<Array, QWidget*>) {
        Array images(&host);
        run(images);
    } else {
        Array images;
        run(images);
    }
}

void BM_AnimGifLaden(benchmark::State& state)
{
    if (!QFileInfo::exists(QStringLiteral(LOBARA_ATOM_GIF))) {
        state.SkipWithError("atom.gif is not next to the program");
        return;
    }
    splitRepeatedly(state, &AnimGifLaden);
}

}  // namespace

BENCHMARK(BM_AnimGifLaden)->Unit(benchmark::kMillisecond);
