#include "ComponentLoad.h"

#include "FileNameBytes.h"

#include <QCoreApplication>

#include <algorithm>

LoadError loadComponent(const QString& pfad, PatternRun& run, Muster muster,
                        const std::vector<Polarisation>& komponenten, QStringList& messages)
{
    if (komponenten.empty())
        return loadRun(pfad, run, muster);
    const Polarisation p = komponenten.front();
    const LoadError e = loadRun(pfad, run, muster, p);
    if (e != LoadError::None || p == Polarisation::Total || hasFieldColumns(run))
        return e;
    messages << QCoreApplication::translate("lobara-render",
                                            "Datei %1 enthält nur den Gesamtgewinn, keine Feldspalten E(θ) und "
                                            "E(φ): gezeichnet ist der Gesamtgewinn, nicht %2.")
                    .arg(nameForDisplay(pfad), QString::fromLatin1(polarisationName(p)));
    return loadRun(pfad, run, muster);
}
