#include "PatternRun.h"

#include <QCoreApplication>

#include <cmath>

void storeFrequency(PatternStore& store, const FrequencyPattern& f, Muster muster)
{
    const SweepPair p = sweepsOf(store, muster);
    p.WinkelH = f.WinkelH;
    p.GewinnH = f.GewinnH;
    p.WinkelV = f.WinkelV;
    p.GewinnV = f.GewinnV;
    store.Punkte = f.punkte;
    store.Bodenflag = f.overGround ? -1 : 0;
    if (muster == Muster::Haupt) {
        store.MaxGewinn = f.maxGewinn.value_or(0.0f);
        store.HatH = f.hasH;
        store.HatV = f.hasV;
        store.Regel = f.engine ? Breitenregel::Keule : Breitenregel::Index0;
        store.HauptBoden = f.overGround;
        store.Komponente = f.polarisation;
    } else {
        store.VglKomponente = f.polarisation;
        store.VglMaxGewinn = f.maxGewinn;
        store.VglHatH = f.hasH;
        store.VglHatV = f.hasV;
    }
}

bool hasFieldColumns(const PatternRun& run)
{
    for (const FrequencyPattern& f : run.frequencies)
        if (f.felder)
            return true;
    return false;
}

int nearestFrequency(const PatternRun& run, double mhz)
{
    int beste = 0;
    double abstand = INFINITY;
    for (std::size_t k = 0; k < run.frequencies.size(); ++k) {
        const auto& f = run.frequencies[k];
        // The strict comparison keeps the earlier of two equally near entries: 15 against 14 and
        // 16 gives index 0. An empty run gives 0 too, which is then no valid index.
        if (f.mhz && std::abs(*f.mhz - mhz) < abstand) {
            abstand = std::abs(*f.mhz - mhz);
            beste = int(k);
        }
    }
    return beste;
}

int frequencyNamed(const PatternRun& run, const QString& name)
{
    for (std::size_t k = 0; k < run.frequencies.size(); ++k)
        if (run.frequencies[k].name == name)
            return int(k);
    return -1;
}

QString cutKindName(CutKind art)
{
    switch (art) {
    case CutKind::Azimut: return QCoreApplication::translate("PatternRun", "Azimut");
    case CutKind::VertikalGrund: return QCoreApplication::translate("PatternRun", "Vertikal (Boden)");
    case CutKind::VertikalFrei: return QCoreApplication::translate("PatternRun", "Vertikal (frei)");
    case CutKind::Raum: break;
    }
    return QCoreApplication::translate("PatternRun", "3D");
}
