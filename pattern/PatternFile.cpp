/*
 * Loads a main or comparison pattern from a file into the store and words the errors. Both public
 * loaders go through lade, which opens the file, reads and completes a copy of the store and puts
 * it in place of the old one as its last step.
 */
#include "PatternFile.h"

#include "LineReader.h"
#include "FileNameBytes.h"
#include "PatternReader.h"
#include "RegularFile.h"
#include "SweepCompletion.h"

#include <QFile>

namespace {

LoadError fromRead(ReadStatus st)
{
    switch (st) {
    case ReadStatus::Ok: return LoadError::None;
    case ReadStatus::Unreadable: return LoadError::Unreadable;
    case ReadStatus::NoPattern: break;
    }
    return LoadError::NoPattern;
}

LoadError lade(PatternStore& store, const QString& pfad, Muster muster)
{
    QFile file;
    switch (openRegularFile(pfad, file)) {
    case OpenResult::Opened: break;
    case OpenResult::Missing: return LoadError::NotFound;
    case OpenResult::NotReadable: return LoadError::Unreadable;
    }

    // Reading writes into the store before it may fail, so an early return just discards this
    // copy.
    PatternStore neu = store;
    LineReader lines(file);
    ReadStatus st;
    if (muster == Muster::Haupt) {
        // Must be set before the read, which takes the layout from the path in the store.
        neu.DateiPfad = pfad;
        st = DateiLesen(neu, lines);
    } else {
        neu.VglPfad = pfad;
        st = VergleichLesen(neu, lines);
    }
    if (st != ReadStatus::Ok)
        return fromRead(st);
    // Completed while still in the copy, so the caller's store does not receive a partial sweep.
    if (neu.Punkte < 360) {
        if (muster == Muster::Haupt)
            DiagrammErgaenzen(neu);
        else
            VergleichErgaenzen(neu);
    }
    store = std::move(neu);
    return LoadError::None;
}

}  // namespace

LoadError hauptmusterLaden(PatternStore& store, const QString& pfad) { return lade(store, pfad, Muster::Haupt); }

LoadError vergleichsmusterLaden(PatternStore& store, const QString& pfad)
{
    return lade(store, pfad, Muster::Vergleich);
}

// None gives an empty text.
QString ladefehlerText(LoadError error, const QString& dateiname)
{
    const QString pfad = nameForDisplay(dateiname);
    switch (error) {
    case LoadError::None: return {};
    case LoadError::NotFound: return QStringLiteral("Datei %1 nicht gefunden.").arg(pfad);
    case LoadError::Unreadable: return QStringLiteral("Datei %1 kann nicht gelesen werden.").arg(pfad);
    case LoadError::NoPattern: break;
    }
    return QStringLiteral("Datei %1 enthält kein verwendbares Strahlungsdiagramm.").arg(pfad);
}
