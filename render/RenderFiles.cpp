#include "RenderFiles.h"

#include "BatchRenderer.h"
#include "FileFigures.h"
#include "PatternFile.h"
#include "PictureWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

struct Target {
    QString folder;  // pictures named after their input go here
    QString file;    // or the one picture of a single input
    QString format;
};

bool isFolder(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) || QFileInfo(path).isDir();
}

}  // namespace

int renderFiles(const RenderOptions& options, QTextStream& out, QTextStream& err)
{
    Target target{QStringLiteral("."), {}, options.format};
    if (!options.output.isEmpty() && options.files.size() == 1 && !isFolder(options.output)) {
        target.file = options.output;
        target.format = pictureFormat(options.output);
        if (target.format.isEmpty()) {
            err << QStringLiteral("Unbekanntes Bildformat: %1 (möglich sind .png, .pdf, .svg und .csv).")
                       .arg(options.output)
                << Qt::endl;
            return usageError;
        }
    }
    int result = renderedAll;
    QStringList files = options.files;
    if (options.figures) {
        // Figures alone draw nothing; stdout then holds the figures only.
        QStringList unread;
        result = printFigures(options, out, err, unread);
        if (options.output.isEmpty())
            return result;
        for (const QString& pfad : unread)
            files.removeOne(pfad);  // its message is out already
    }
    if (!options.output.isEmpty() && target.file.isEmpty()) {
        target.folder = options.output;
        if (!QDir().mkpath(target.folder)) {
            err << QStringLiteral("Ordner %1 kann nicht angelegt werden.").arg(target.folder) << Qt::endl;
            return renderFailed;
        }
    }

    // A comparison that cannot be read would spoil every picture: said once, up front.
    if (!options.compare.isEmpty()) {
        PatternStore probe;
        if (const LoadError e = vergleichsmusterLaden(probe, options.compare); e != LoadError::None) {
            err << ladefehlerText(e, options.compare) << Qt::endl;
            return renderFailed;
        }
    }

    BatchRenderer renderer(options);
    QSet<QString> written;
    for (const QString& pfad : files) {
        const std::optional<BatchRenderer::Picture> picture = renderer.render(pfad);
        for (const QString& message : renderer.takeMessages())
            err << message << Qt::endl;
        if (!picture) {
            result = renderFailed;
            continue;
        }
        const QString bild = target.file.isEmpty()
                                 ? QDir(target.folder).filePath(QFileInfo(pfad).fileName() + QLatin1Char('.')
                                                                + target.format)
                                 : target.file;
        const QString key = QFileInfo(bild).absoluteFilePath();
        if (written.contains(key)) {
            err << QStringLiteral("Bild %1 ist schon für eine andere Datei gleichen Namens geschrieben.").arg(bild)
                << Qt::endl;
            result = renderFailed;
            continue;
        }
        const bool saved = target.format == QLatin1String("csv") ? saveText(picture->csv, bild)
                                                                 : savePicture(picture->image, bild, target.format);
        if (!saved) {
            err << QStringLiteral("Datei %1 kann nicht geschrieben werden.").arg(bild) << Qt::endl;
            result = renderFailed;
            continue;
        }
        written.insert(key);
        if (!options.figures)
            out << pfad << QLatin1Char('\t') << picture->captions.join(QLatin1Char('\t')) << Qt::endl;
    }
    return result;
}
