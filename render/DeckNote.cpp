/*
 * Gives a sentence only when the run's deckSetAside is set; callers test for an empty string
 * before they print it.
 */
#include "DeckNote.h"

#include "FileNameBytes.h"

#include <QCoreApplication>

QString deckNote(const QString& pfad, const PatternRun& run)
{
    if (!run.deckSetAside)
        return {};
    return QCoreApplication::translate("lobara-render",
                                       "Die Kartendatei neben %1 nennt eine Frequenz, die keine ist: die Tabellen "
                                       "sind ohne sie gelesen, nach ihrer Reihenfolge nummeriert.")
        .arg(nameForDisplay(pfad));
}
