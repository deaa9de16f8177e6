#include "FileRender.h"

#include "ChosenCuts.h"
#include "ComponentLoad.h"
#include "ChosenSource.h"
#include "DeckNote.h"
#include "FileFigures.h"
#include "FileNameBytes.h"
#include "FrequencyResponse.h"
#include "InOrder.h"
#include "MsiWriter.h"
#include "PatternFile.h"
#include "PictureWriter.h"
#include "SweepOutput.h"

#include <QCoreApplication>
#include <QFileInfo>

FileRender::FileRender(const RenderOptions& options, const FileNames& files, const PictureTarget& target,
                       PictureClaims* claims, std::vector<Overlay> comparisons, int frequencyThreads,
                       std::shared_ptr<const OnePort> measured)
    : options_(options), files_(files), target_(target), claims_(claims), comparisons_(std::move(comparisons)),
      frequencyThreads_(frequencyThreads), measured_(std::move(measured))
{
    if (claims_ && !options.sweep)
        renderer_.emplace(options, comparisons_, isVectorFormat(target.format));
}

// A listing of impedances without a pattern (an SWR sweep of XQ cards) has
// a frequency response and figures, but no picture.
bool FileRender::impedanceOnly(LoadError e, const PatternRun& run) const
{
    // True when no picture is to be drawn, so that a run without any pattern frequency cannot
    // reach drawPictures().
    const bool noPicture = options_.sweep || (options_.figures && !claims_);
    return noPicture && (e == LoadError::NoPattern || e == LoadError::NoCut) && run.frequencies.empty()
           && !run.impedanceOnly.empty();
}

// --source: the impedance of that source at every frequency; one the file does not have is a wrong call.
bool FileRender::chooseSourceOf(const QString& pfad, PatternRun& run, FileOutcome& outcome) const
{
    if (options_.source.isEmpty())
        return true;
    if (const std::optional<SourceId> s = sourceNamed(run, options_.source)) {
        chooseSource(run, *s);
        return true;
    }
    const std::vector<SourceId> sources = runSources(run);
    outcome.messages << (sources.empty()
                             ? QCoreApplication::translate("lobara-render", "Datei %1 nennt keine Quelle; --source %2 gibt es nicht.")
                                   .arg(nameForDisplay(pfad), options_.source)
                             : QCoreApplication::translate("lobara-render",
                                                           "Datei %1 hat keine Quelle %2; ihre Quellen: %3.")
                                   .arg(nameForDisplay(pfad), options_.source, sourcesText(sources)));
    outcome.failed = true;
    outcome.wrongUsage = true;
    return false;
}

FileOutcome FileRender::operator()(qsizetype index)
{
    const QString pfad = files_.at(index);
    FileOutcome outcome;
    auto run = std::make_shared<PatternRun>();
    const LoadError e = loadComponent(pfad, *run, Muster::Haupt, options_.polarisations, outcome.messages);
    // A picture asked of single directions: none, but the figures all the same.
    const bool directions = e == LoadError::NoCut && onlyDirections(*run) && !impedanceOnly(e, *run);
    if (e != LoadError::None && !impedanceOnly(e, *run) && !directions) {
        outcome.messages << loadErrorText(e, pfad, run->problem);
        outcome.failed = true;
        if (claims_)  // the later files of its name wait for it all the same
            claims_->done(index, claims_->awaitTurn(index));
        return outcome;
    }
    outcome.failed = !outcome.messages.isEmpty();
    cutRunThrough(*run, {options_.elevation, options_.azimuth});
    if (!chooseSourceOf(pfad, *run, outcome)) {
        if (claims_)
            claims_->done(index, claims_->awaitTurn(index));
        return outcome;
    }
    weitere_.clear();
    if (claims_ && !options_.sweep && options_.polarisations.size() > 1 && hasFieldColumns(*run))
        for (std::size_t k = 1; k < options_.polarisations.size(); ++k) {
            auto w = std::make_shared<PatternRun>();
            if (loadRun(pfad, *w, Muster::Haupt, options_.polarisations[k]) == LoadError::None) {
                cutRunThrough(*w, {options_.elevation, options_.azimuth});
                weitere_.push_back({options_.polarisations[k], std::move(w)});
            }
        }
    if (const QString note = deckNote(pfad, *run); !note.isEmpty())
        outcome.messages << note;
    if (options_.figures)
        outcome.records = recordsOf(pfad, *run, options_.z0, options_.north);
    if (directions) {
        outcome.messages << QCoreApplication::translate("lobara-render",
                                                        "Datei %1 enthält nur einzelne Richtungen, keinen Schnitt; "
                                                        "Frequenzgang und Kennzahlen geben --sweep und --figures.")
                                .arg(nameForDisplay(pfad));
        outcome.failed = true;
        if (claims_)
            claims_->done(index, claims_->awaitTurn(index));
        return outcome;
    }
    if (options_.sweep && !options_.sweepSummary.isEmpty())
        outcome.bands = groundBands(sweepResponse(*run, options_.z0), options_.z0), outcome.file = pfad;
    if (claims_ && options_.sweep)
        writeSweep(index, pfad, *run, outcome);
    else if (claims_)
        drawPictures(index, pfad, run, outcome);
    return outcome;
}

void FileRender::drawPictures(qsizetype index, const QString& pfad, const std::shared_ptr<const PatternRun>& run,
                              FileOutcome& outcome)
{
    // Waiting before drawing, not just before saving, keeps the check for a written name and the
    // write itself in one turn.
    QSet<QString> written = claims_->awaitTurn(index);
    const int frequencies = options_.everyFrequency ? int(run->frequencies.size()) : 1;
    if (frequencyThreads_ > 1 && frequencies > 1) {
        drawFrequenciesAtOnce(pfad, run, outcome);
    } else {
        for (int k = 0; k < frequencies; ++k) {
            // A wanted frequency is replaced by the nearest one in the run. With neither option
            // the loop runs once and draws frequency 0.
            const int shown = options_.frequency ? nearestFrequency(*run, *options_.frequency) : k;
            drawPicture(*renderer_, pfad, run, shown, written, outcome);
        }
    }
    claims_->done(index, std::move(written));
}

// One picture, saved unless a picture of its name is written already, and its caption line.
void FileRender::drawPicture(BatchRenderer& renderer, const QString& pfad, const std::shared_ptr<const PatternRun>& run,
                             int k, QSet<QString>& written, FileOutcome& outcome)
{
    const BatchRenderer::Picture picture = renderer.render(pfad, run, k, weitere_);
    const QString bild = picturePath(target_, pfad, options_.everyFrequency ? picture.frequency : QString());
    const auto write = [&] {
        if (target_.format == QLatin1String("msi"))
            return saveMsi(renderer.commands().shownFrequency(), bild, pfad);
        return save(picture, bild);
    };
    if (!saveOnce(bild, written, write, outcome))
        return;
    if (!options_.figures)
        outcome.lines << pfad + QLatin1Char('\t') + picture.captions.join(QLatin1Char('\t')) + QLatin1Char('\t')
                             + picture.frequency;
}

// The only file of a batch, a picture for each of its frequencies, on many
// threads: each its own renderer, the pictures of one name drawn in the order
// of the frequencies, lines and messages in that order, as one thread gives
// them. No earlier file has written a picture.
void FileRender::drawFrequenciesAtOnce(const QString& pfad, const std::shared_ptr<const PatternRun>& run,
                                       FileOutcome& outcome)
{
    std::vector<std::size_t> names;
    names.reserve(run->frequencies.size());
    for (const FrequencyPattern& f : run->frequencies)
        names.push_back(qHash(QFileInfo(picturePath(target_, pfad, f.name)).absoluteFilePath()));
    PictureClaims claims(names);
    const auto makeWorker = [&] {
        return [this, &claims, &pfad, &run, renderer = std::make_shared<BatchRenderer>(options_, comparisons_,
                                                                                 isVectorFormat(target_.format))](
                   qsizetype k) {
            FileOutcome picture;
            QSet<QString> written = claims.awaitTurn(k);
            drawPicture(*renderer, pfad, run, int(k), written, picture);
            claims.done(k, std::move(written));
            return picture;
        };
    };
    runInOrder(qsizetype(names.size()), frequencyThreads_, makeWorker, [&](qsizetype, FileOutcome& picture) {
        outcome.lines += picture.lines;
        outcome.messages += picture.messages;
        outcome.failed = outcome.failed || picture.failed;
    });
}

// The frequency response instead of the pictures.
void FileRender::writeSweep(qsizetype index, const QString& pfad, const PatternRun& run, FileOutcome& outcome)
{
    QSet<QString> written = claims_->awaitTurn(index);
    const QString ziel = sweepPath(target_, pfad);
    const SweepExtras extras{measured_.get(), nameForDisplay(QFileInfo(options_.measured).fileName()), options_.smith};
    saveOnce(ziel, written, [&] { return saveSweep(run, pfad, ziel, target_.format, options_.z0, extras); }, outcome);
    claims_->done(index, std::move(written));
}

bool FileRender::saveOnce(const QString& bild, QSet<QString>& written, const std::function<bool()>& write,
                          FileOutcome& outcome)
{
    // The absolute path is the key, so "a.png" and "./a.png" count as the same file.
    const QString key = QFileInfo(bild).absoluteFilePath();
    if (written.contains(key)) {
        outcome.messages << QCoreApplication::translate(
                                "lobara-render", "Bild %1 ist schon für eine andere Datei gleichen Namens geschrieben.")
                                .arg(nameForDisplay(bild));
        outcome.failed = true;
        return false;
    }
    if (!write()) {
        outcome.messages << QCoreApplication::translate("lobara-render", "Datei %1 kann nicht geschrieben werden.")
                                .arg(nameForDisplay(bild));
        outcome.failed = true;
        return false;
    }
    // Entered only after a successful write: a failed one leaves the name free for a later file.
    written.insert(key);
    return true;
}

bool FileRender::save(const BatchRenderer::Picture& picture, const QString& bild)
{
    return target_.format == QLatin1String("csv") ? saveText(picture.csv, bild)
                                                  : savePicture(
                                                        picture.image,
                                                        [&](QPainter& painter) { picture.vectors.paint(painter); },
                                                        bild, target_.format);
}
