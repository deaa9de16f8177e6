// lobara-render: pattern files drawn as Lobara's window draws them, into
// pictures, without a display.
#include "ApplicationSetup.h"
#include "FileList.h"
#include "FileNameBytes.h"
#include "RenderFiles.h"
#include "RenderOptions.h"
#include "RuntimeFolder.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

// What was printed reached standard output, or the run failed: on a full disk
// the lines and figures would be lost without a word.
int outputWritten(int result, QTextStream& out, QTextStream& err)
{
    out.flush();
    if (out.status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return result;
    err << QCoreApplication::translate("lobara-render", "Die Standardausgabe kann nicht geschrieben werden.")
        << Qt::endl;
    return result == renderedAll ? renderFailed : result;
}

}  // namespace

int main(int argc, char** argv)
{
    // Names keep their bytes, so a file whose name is no UTF-8 still opens.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << nameFromBytes(QByteArray(argv[i]));
    QTextStream out(stdout);
    QTextStream err(stderr);

    // Drawn with no window: no display is needed unless asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    provideRuntimeFolder();
    configureApplication();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Lobara"));
    // Before the options: their messages and the help come in the user's language too.
    useUserLanguage();

    QString error;
    const std::optional<RenderOptions> options = parseRenderOptions(arguments, error);
    if (!options) {
        err << "lobara-render: " << error << "\n"
            << QCoreApplication::translate("lobara-render", "Hilfe: lobara-render --help") << Qt::endl;
        return usageError;
    }
    if (options->help) {
        out << renderHelp();
        return outputWritten(renderedAll, out, err);
    }
    // The whole list before the first file: one that cannot be read draws nothing.
    FileNames files(options->files);
    for (const QString& list : options->filesFrom) {
        if (!readFileList(list, options->nulSeparated, files, error)) {
            err << error << Qt::endl;
            return renderFailed;
        }
    }
    useShippedFont();
    const int result = outputWritten(renderFiles(*options, files, out, err), out, err);
    // Every picture is written and committed: tearing down the drawing, the
    // application and the libraries would only cost time.
    err.flush();
    std::fflush(nullptr);
    std::_Exit(result);
}
