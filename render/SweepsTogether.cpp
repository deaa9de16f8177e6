#include "SweepsTogether.h"

#include "ChosenCuts.h"
#include "ComponentLoad.h"
#include "DeckNote.h"
#include "FileNameBytes.h"
#include "FrequencyResponse.h"
#include "OverlayStyles.h"
#include "PatternFile.h"
#include "PictureWriter.h"
#include "RenderFiles.h"
#include "RunsChart.h"
#include "TextEscapes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>

namespace {

// Each run's table under one header, the file first in every row.
std::string togetherCsv(const std::vector<RunsChart::Run>& runs)
{
    std::string csv;
    for (const RunsChart::Run& run : runs) {
        const QStringList lines =
            QString::fromStdString(responseCsv(run.points)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i == 0 && !csv.empty())
                continue;
            const QString first = i == 0 ? QStringLiteral("file") : csvField(run.title);
            csv += (first + QLatin1Char(',') + lines[i] + QLatin1Char('\n')).toStdString();
        }
    }
    return csv;
}

// A listing of impedances without a pattern still has a frequency response.
bool hasResponse(LoadError e, const PatternRun& run)
{
    return e == LoadError::None
           || ((e == LoadError::NoPattern || e == LoadError::NoCut) && !run.impedanceOnly.empty());
}

}  // namespace

int writeSweepsTogether(const RenderOptions& options, const FileNames& files, QTextStream& err)
{
    const QString ziel = options.output;
    const QString format = pictureFormat(ziel);
    if (ziel.isEmpty() || QFileInfo(ziel).isDir() || format.isEmpty()) {
        err << QCoreApplication::translate("lobara-render",
                                           "--together braucht mit -o die Datei des einen Bildes "
                                           "(.png, .pdf, .svg oder .csv).")
            << Qt::endl;
        return usageError;
    }
    if (files.size() > overlayStyleCount) {
        err << QCoreApplication::translate("lobara-render",
                                           "--together zeichnet höchstens %1 Läufe in ein Bild, nicht %2.")
                   .arg(overlayStyleCount)
                   .arg(files.size())
            << Qt::endl;
        return usageError;
    }
    std::vector<RunsChart::Run> runs;
    bool failed = false;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString pfad = files.at(i);
        PatternRun run;
        QStringList messages;
        if (const LoadError e = loadComponent(pfad, run, Muster::Haupt, options.polarisations, messages);
            !hasResponse(e, run)) {
            err << loadErrorText(e, pfad) << Qt::endl;
            failed = true;
            continue;
        }
        for (const QString& m : messages)  // the total alone where a component was asked for
            err << m << Qt::endl;
        failed = failed || !messages.isEmpty();
        cutRunThrough(run, {options.elevation, options.azimuth});
        if (const QString note = deckNote(pfad, run); !note.isEmpty())
            err << note << Qt::endl;
        runs.push_back({nameForDisplay(QFileInfo(pfad).fileName()), sweepResponse(run, options.z0)});
    }
    if (runs.empty())
        return renderFailed;
    bool written = false;
    if (format == QLatin1String("csv")) {
        written = saveText(togetherCsv(runs), ziel);
    } else {
        const RunsChart chart(std::move(runs));
        const QSize size(RunsChart::defaultWidth, RunsChart::defaultHeight);
        written = savePicture(chart.image(size), [&](QPainter& painter) { chart.paint(painter, size); }, ziel, format);
    }
    if (!written) {
        err << QCoreApplication::translate("lobara-render", "Datei %1 kann nicht geschrieben werden.")
                   .arg(nameForDisplay(ziel))
            << Qt::endl;
        return renderFailed;
    }
    return failed ? renderFailed : renderedAll;
}
