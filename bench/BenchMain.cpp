// Runs the benchmarks inside a headless QApplication, since the window code
// needs one.
#include "MessageBox.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

// The offscreen platform says this on every show; it would bury the figures.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.contains(QLatin1String("propagateSizeHints")))
        qt_message_output(type, context, text);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietOffscreen);
    QApplication app(argc, argv);
    setMessageHandler([](const QString&) {});
    setQuestionHandler([](const QString&) { return false; });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
