#include "RenderFiles.h"

#include "BatchOutput.h"
#include "ChosenCuts.h"
#include "DeckNote.h"
#include "FileNameBytes.h"
#include "FileRender.h"
#include "InOrder.h"
#include "NumberText.h"
#include "ComponentLoad.h"
#include "PatternFile.h"
#include "PatternRun.h"
#include "PictureWriter.h"
#include "ShippedFonts.h"
#include "SweepsTogether.h"
#include "TouchstoneReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>

#include <sched.h>

#include <cmath>
#include <optional>
#include <thread>

namespace {

bool isFolder(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) || QFileInfo(path).isDir();
}

QString numberOrDash(const std::optional<float>& value)
{
    return value && std::isfinite(*value) ? QString::fromStdString(numberText(*value)) : QStringLiteral("-");
}

// "θ 0 bis 90 in 5°, φ 0 bis 355 in 5°": the largest step where they differ.
QString gridSpan(const Grid& g)
{
    const auto n = [](float v) { return QString::fromStdString(numberText(v)).trimmed(); };
    return QCoreApplication::translate("lobara-render", "θ %1 bis %2 in %3°, φ %4 bis %5 in %6°")
        .arg(n(g.theta.front()), n(g.theta.back()), n(g.thetaStep), n(g.phi.front()), n(g.phi.back()), n(g.phiStep));
}

QString tableLine(const QString& pfad, const TableInfo& t)
{
    QString line = pfad + QLatin1Char('\t') + (t.frequenz.isEmpty() ? QStringLiteral("-") : t.frequenz) + QLatin1Char('\t')
                   + cutKindName(t.art) + QLatin1Char('\t') + numberOrDash(t.festerWinkel) + QLatin1Char('\t')
                   + QString::number(t.punkte) + QLatin1Char('\t') + numberOrDash(t.maxGewinn);
    if (t.grid)
        line += QLatin1Char('\t') + gridSpan(*t.grid);
    if (t.ausgelassen)
        line += QLatin1Char('\t') + QCoreApplication::translate("lobara-render", "ausgelassen: nur Nullwerte");
    return line;
}

// --list: the engine of each file and its tables, one line each.
int listTables(const FileNames& files, QTextStream& out, QTextStream& err)
{
    int result = renderedAll;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString pfad = files.at(i);
        PatternRun run;
        const LoadError e = loadRun(pfad, run);
        if (const QString note = deckNote(pfad, run); !note.isEmpty())
            err << note << Qt::endl;
        // The program that wrote the file, then its tables. A run of nulls only is
        // no pattern, but its tables still tell what the file holds.
        if (!run.engine.isEmpty())
            out << pfad << QLatin1Char('\t') << run.engine << Qt::endl;
        for (const TableInfo& t : run.tables)
            out << tableLine(pfad, t) << Qt::endl;
        if (e != LoadError::None && e != LoadError::NoCut) {
            err << loadErrorText(e, pfad, run.problem) << Qt::endl;
            result = renderFailed;
        }
    }
    return result;
}

// The cores this process may run on.
int usableCores()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

// Where the pictures go, or the message why none can be drawn; the
// comparisons that could be read, and the messages of those that could not.
struct DrawingSetup {
    std::optional<PictureTarget> target;
    std::vector<Overlay> comparisons;
    QString error;
    QStringList comparisonErrors;
};

DrawingSetup prepareDrawing(const RenderOptions& options, PictureTarget target)
{
    if (!options.output.isEmpty() && target.file.isEmpty()) {
        target.folder = options.output;
        if (!QDir().mkpath(target.folder))
            return {{},
                    {},
                    QCoreApplication::translate("lobara-render", "Ordner %1 kann nicht angelegt werden.")
                        .arg(nameForDisplay(target.folder)),
                    {}};
    }
    // A comparison that cannot be read is said once, up front; the pictures
    // are drawn with the others.
    DrawingSetup setup{target, {}, {}, {}};
    for (const QString& pfad : options.compare) {
        auto comparison = std::make_shared<PatternRun>();
        QStringList unused;  // a comparison with the total alone is drawn as its total
        if (const LoadError e = loadComponent(pfad, *comparison, Muster::Vergleich, options.polarisations, unused);
            e != LoadError::None) {
            setup.comparisonErrors << loadErrorText(e, pfad, comparison->problem);
            continue;
        }
        cutRunThrough(*comparison, {options.elevation, options.azimuth});
        setup.comparisons.push_back({pfad, std::move(comparison)});
    }
    return setup;
}

// Text shaped once before the threads start: what the font libraries set up
// at their first use (HarfBuzz's language tags among it) is set up on one thread.
void shapeFirstText()
{
    QFontMetrics(windowFont()).boundingRect(QStringLiteral("Gewinn = 0 dBd"));
}

}  // namespace

int renderFiles(const RenderOptions& options, const FileNames& files, QTextStream& out, QTextStream& err)
{
    if (options.list)
        return listTables(files, out, err);
    if (options.together)
        return writeSweepsTogether(options, files, err);
    PictureTarget target{QStringLiteral("."), {}, options.format};
    if (!options.output.isEmpty() && files.size() == 1 && !isFolder(options.output)) {
        target.file = options.output;
        target.format = pictureFormat(options.output);
        if (options.sweep && QFileInfo(options.output).suffix().compare(QLatin1String("s1p"), Qt::CaseInsensitive) == 0)
            target.format = QStringLiteral("s1p");
        if (target.format.isEmpty()) {
            err << QCoreApplication::translate("lobara-render",
                                               "Unbekanntes Bildformat: %1 (möglich sind .png, .pdf, .svg, .csv und .msi).")
                       .arg(nameForDisplay(options.output))
                << Qt::endl;
            return usageError;
        }
    }
    if (options.sweep && target.format == QLatin1String("msi")) {
        err << QCoreApplication::translate("lobara-render",
                                           "Der Frequenzgang (--sweep) wird als .png, .pdf, .svg, .csv oder .s1p "
                                           "geschrieben, nicht als .msi.")
            << Qt::endl;
        return usageError;
    }
    // Figures alone draw nothing; stdout then holds the figures only. When the
    // pictures cannot be drawn, the figures are printed all the same.
    // A sweep's band figures alone (text, json) draw nothing either.
    const bool printsOnly = options.figures
                            || (options.sweep && !options.sweepSummary.isEmpty() && options.format != QLatin1String("csv"));
    const DrawingSetup drawing = printsOnly && options.output.isEmpty() ? DrawingSetup{} : prepareDrawing(options, target);
    if (!drawing.error.isEmpty() && !options.figures) {
        err << drawing.error << Qt::endl;
        return renderFailed;
    }
    for (const QString& message : drawing.comparisonErrors)
        err << message << Qt::endl;
    for (const Overlay& o : drawing.comparisons) {
        if (const QString note = deckNote(o.pfad, *o.run); !note.isEmpty())
            err << note << Qt::endl;
    }
    std::shared_ptr<const OnePort> measured;
    if (!options.measured.isEmpty()) {
        TouchstoneResult read = readTouchstoneFile(options.measured);
        if (!read.port) {
            err << read.error << Qt::endl;
            return renderFailed;
        }
        measured = std::make_shared<const OnePort>(std::move(*read.port));
    }
    std::optional<PictureClaims> claims;
    if (drawing.target)
        claims.emplace(files, options.everyFrequency);

    BatchOutput output(options, files.size(), out, err);
    const int threads = options.jobs > 0 ? options.jobs : usableCores();
    // One file: its frequencies share the threads.
    const int frequencyThreads = files.size() == 1 && options.everyFrequency ? threads : 1;
    const auto makeWorker = [&] {
        return FileRender(options, files, drawing.target ? *drawing.target : target, claims ? &*claims : nullptr,
                          drawing.comparisons, frequencyThreads, measured);
    };
    if (threads > 1 && (files.size() > 1 || frequencyThreads > 1))
        shapeFirstText();
    runInOrder(files.size(), threads, makeWorker,
               [&](qsizetype index, const FileOutcome& outcome) { output.add(index, outcome); });
    output.finish();
    if (!drawing.error.isEmpty()) {
        err << drawing.error << Qt::endl;
        return renderFailed;
    }
    if (output.wrongUsage())
        return usageError;
    return output.failed() || !drawing.comparisonErrors.isEmpty() ? renderFailed : renderedAll;
}
