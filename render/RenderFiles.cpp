#include "RenderFiles.h"

#include "BatchRenderer.h"
#include "FileFigures.h"
#include "FileNameBytes.h"
#include "PatternFile.h"
#include "NumberText.h"
#include "PatternRun.h"
#include "PictureWriter.h"

#include <QCoreApplication>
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

// "yagi.out.png" becomes "yagi.out_14.150MHz.png" for one of several pictures of a file.
QString withFrequency(const QString& bild, const QString& frequenz)
{
    QString tag = frequenz;
    tag.remove(QLatin1Char(' '));
    const QFileInfo info(bild);
    const QString suffix = info.suffix();
    const QString stamm = suffix.isEmpty() ? bild : bild.left(bild.size() - suffix.size() - 1);
    return stamm + QLatin1Char('_') + tag + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

QString numberOrDash(const std::optional<float>& value)
{
    return value ? QString::fromStdString(numberText(*value)) : QStringLiteral("-");
}

// --list: the tables of each file, one line each.
int listTables(const RenderOptions& options, QTextStream& out, QTextStream& err)
{
    int result = renderedAll;
    for (const QString& pfad : options.files) {
        PatternRun run;
        if (const LoadError e = loadRun(pfad, run); e != LoadError::None && e != LoadError::NoCut) {
            err << loadErrorText(e, pfad) << Qt::endl;
            result = renderFailed;
            continue;
        }
        for (const TableInfo& t : run.tables)
            out << pfad << '\t' << (t.frequenz.isEmpty() ? QStringLiteral("-") : t.frequenz) << '\t'
                << cutKindName(t.art) << '\t' << numberOrDash(t.festerWinkel) << '\t' << t.punkte << '\t'
                << numberOrDash(t.maxGewinn) << Qt::endl;
    }
    return result;
}

}  // namespace

int renderFiles(const RenderOptions& options, QTextStream& out, QTextStream& err)
{
    if (options.list)
        return listTables(options, out, err);
    Target target{QStringLiteral("."), {}, options.format};
    if (!options.output.isEmpty() && options.files.size() == 1 && !isFolder(options.output)) {
        target.file = options.output;
        target.format = pictureFormat(options.output);
        if (target.format.isEmpty()) {
            err << QCoreApplication::translate("lobara-render",
                                               "Unbekanntes Bildformat: %1 (möglich sind .png, .pdf, .svg und .csv).")
                       .arg(nameForDisplay(options.output))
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
            err << QCoreApplication::translate("lobara-render", "Ordner %1 kann nicht angelegt werden.")
                       .arg(nameForDisplay(target.folder))
                << Qt::endl;
            return renderFailed;
        }
    }

    // A comparison that cannot be read would spoil every picture: said once, up front.
    if (!options.compare.isEmpty()) {
        PatternStore probe;
        if (const LoadError e = loadComparisonPattern(probe, options.compare); e != LoadError::None) {
            err << loadErrorText(e, options.compare) << Qt::endl;
            return renderFailed;
        }
    }

    BatchRenderer renderer(options);
    QSet<QString> written;
    for (const QString& pfad : files) {
        int frequencies = 1;
        for (int k = 0; k < frequencies; ++k) {
            const std::optional<BatchRenderer::Picture> picture = renderer.render(pfad, k, options.frequency);
            for (const QString& message : renderer.takeMessages())
                err << message << Qt::endl;
            if (!picture) {
                result = renderFailed;
                break;
            }
            if (options.everyFrequency)
                frequencies = picture->frequencies;
            QString bild = target.file.isEmpty()
                               ? QDir(target.folder).filePath(QFileInfo(pfad).fileName() + QLatin1Char('.')
                                                              + target.format)
                               : target.file;
            if (options.everyFrequency && !picture->frequency.isEmpty())
                bild = withFrequency(bild, picture->frequency);
            const QString key = QFileInfo(bild).absoluteFilePath();
            if (written.contains(key)) {
                err << QCoreApplication::translate(
                           "lobara-render", "Bild %1 ist schon für eine andere Datei gleichen Namens geschrieben.")
                           .arg(nameForDisplay(bild))
                    << Qt::endl;
                result = renderFailed;
                continue;
            }
            const bool saved = target.format == QLatin1String("csv")
                                   ? saveText(picture->csv, bild)
                                   : savePicture(picture->image, bild, target.format);
            if (!saved) {
                err << QCoreApplication::translate("lobara-render", "Datei %1 kann nicht geschrieben werden.")
                           .arg(nameForDisplay(bild))
                    << Qt::endl;
                result = renderFailed;
                continue;
            }
            written.insert(key);
            if (!options.figures)
                out << pfad << QLatin1Char('\t') << picture->captions.join(QLatin1Char('\t')) << QLatin1Char('\t')
                    << picture->frequency << Qt::endl;
        }
    }
    return result;
}
