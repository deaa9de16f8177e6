#include "PatternFile.h"

#include "FileNameBytes.h"
#include "LineReader.h"
#include "PatternReader.h"
#include "RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

LoadError fromRead(ReadStatus st)
{
    switch (st) {
    case ReadStatus::Ok: return LoadError::None;
    case ReadStatus::Unreadable: return LoadError::Unreadable;
    case ReadStatus::NoCut: return LoadError::NoCut;
    case ReadStatus::NotListing: return LoadError::NotListing;
    case ReadStatus::NoPattern: break;
    }
    return LoadError::NoPattern;
}

// The plot tables of the deck beside a plot file (same name, .nec), if any.
std::optional<std::vector<DeckTable>> deckBeside(const QString& pfad)
{
    const QFileInfo info(pfad);
    for (const char* endung : {".nec", ".NEC"}) {
        const QFileInfo deck(info.dir(), info.completeBaseName() + QLatin1String(endung));
        QFile file;
        std::uint64_t size = 0;
        if (openRegularFile(deck.filePath(), file, size) == OpenResult::Opened) {
            LineReader lines(file, LineReader::defaultMaxLine, size);
            return deckPlotTables(lines);
        }
    }
    return std::nullopt;
}

LoadError lauf(const QString& pfad, Muster muster, PatternRun& run, std::optional<Polarisation> komponente)
{
    QFile file;
    std::uint64_t size = 0;
    switch (openRegularFile(pfad, file, size)) {
    case OpenResult::Opened: break;
    case OpenResult::Missing: return LoadError::NotFound;
    case OpenResult::NotReadable: return LoadError::Unreadable;
    }
    const auto deck = isListing(pfad) ? std::nullopt : deckBeside(pfad);
    LineReader lines(file, LineReader::defaultMaxLine, size);
    return fromRead(readRun(pfad, lines, muster, deck ? &*deck : nullptr, run, komponente));
}

LoadError lade(PatternStore& store, const QString& pfad, Muster muster, PatternRun* ziel,
               std::optional<Polarisation> komponente)
{
    PatternRun run;
    if (const LoadError fehler = lauf(pfad, muster, run, komponente); fehler != LoadError::None)
        return fehler;
    storeRun(store, pfad, run, muster);
    if (ziel)
        *ziel = std::move(run);
    return LoadError::None;
}

}  // namespace

LoadError loadMainPattern(PatternStore& store, const QString& pfad, PatternRun* run,
                          std::optional<Polarisation> komponente)
{
    return lade(store, pfad, Muster::Haupt, run, komponente);
}

LoadError loadComparisonPattern(PatternStore& store, const QString& pfad, PatternRun* run,
                                std::optional<Polarisation> komponente)
{
    return lade(store, pfad, Muster::Vergleich, run, komponente);
}

LoadError loadRun(const QString& pfad, PatternRun& run, Muster muster, std::optional<Polarisation> komponente)
{
    return lauf(pfad, muster, run, komponente);
}

void storeRun(PatternStore& store, const QString& pfad, const PatternRun& run, Muster muster)
{
    if (muster == Muster::Haupt)
        store.DateiPfad = pfad;
    else
        store.VglPfad = pfad;
    storeFrequency(store, run.frequencies.front(), muster);
}

bool onlyDirections(const PatternRun& run)
{
    return run.frequencies.empty()
           && std::any_of(run.impedanceOnly.begin(), run.impedanceOnly.end(),
                          [](const FrequencyPattern& f) { return f.maxGewinn.has_value(); });
}

QString loadErrorText(LoadError error, const QString& dateiname, const std::optional<ReadProblem>& problem)
{
    const QString pfad = nameForDisplay(dateiname);
    if (error == LoadError::NoPattern && problem)
        return QCoreApplication::translate("PatternFile", "Datei %1, Zeile %2: %3")
            .arg(pfad, QString::number(problem->zeile), problem->text);
    switch (error) {
    case LoadError::None: return {};
    case LoadError::NotFound: return QCoreApplication::translate("PatternFile", "Datei %1 nicht gefunden.").arg(pfad);
    case LoadError::Unreadable:
        return QCoreApplication::translate("PatternFile", "Datei %1 kann nicht gelesen werden.").arg(pfad);
    case LoadError::NoCut:
        return QCoreApplication::translate("PatternFile",
                                           "Datei %1 enthält keinen Schnitt durch das Strahlungsdiagramm und keine "
                                           "räumliche Tabelle, die einen ergibt (mindestens zwei θ- und zwei "
                                           "φ-Winkel mit einem Gewinn). Die Karten für Schnitte nennt das "
                                           "Hilfefenster.")
            .arg(pfad);
    case LoadError::NotListing:
        return QCoreApplication::translate("PatternFile",
                                           "Datei %1 ist keine Ausgabe eines Programms, die Lobara liest. Lobara "
                                           "liest die Listen von nec2c, nec2++ (auch -c), NEC-2D (nec2dxs), NEC-4, "
                                           "NEC-5, MININEC und pymininec, deren Plotdateien, NEC81- und "
                                           "MSI/Planet-Dateien.")
            .arg(pfad);
    case LoadError::NoPattern: break;
    }
    return QCoreApplication::translate("PatternFile", "Datei %1 enthält kein verwendbares Strahlungsdiagramm.")
        .arg(pfad);
}
