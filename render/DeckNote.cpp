#include "DeckNote.h"

#include "FileNameBytes.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSet>

QString deckNote(const QString& pfad, const PatternRun& run)
{
    static QMutex lock;
    static QSet<QString> said;
    if (!run.deckSetAside)
        return {};
    {
        const QMutexLocker locked(&lock);
        if (said.contains(pfad))
            return {};
        said.insert(pfad);
    }
    return QCoreApplication::translate("lobara-render",
                                       "Die Kartendatei neben %1 nennt eine Frequenz, die keine ist: die Tabellen "
                                       "sind ohne sie gelesen, nach ihrer Reihenfolge nummeriert.")
        .arg(nameForDisplay(pfad));
}
