#include "PatternRun.h"

#include <cmath>

void frequenzUebernehmen(PatternStore& store, const FrequencyPattern& f, Muster muster)
{
    const SweepPair p = sweepsOf(store, muster);
    p.WinkelH = f.WinkelH;
    p.GewinnH = f.GewinnH;
    p.WinkelV = f.WinkelV;
    p.GewinnV = f.GewinnV;
    store.Punkte = f.punkte;
    store.Bodenflag = f.ueberGrund ? -1 : 0;
    if (muster == Muster::Haupt) {
        store.MaxGewinn = f.maxGewinn.value_or(0.0f);
        store.HatH = f.hatH;
        store.HatV = f.hatV;
    } else {
        store.VglMaxGewinn = f.maxGewinn;
        store.VglHatH = f.hatH;
        store.VglHatV = f.hatV;
    }
}

int naechsteFrequenz(const PatternRun& run, double mhz)
{
    int beste = 0;
    double abstand = INFINITY;
    for (std::size_t k = 0; k < run.frequenzen.size(); ++k) {
        const auto& f = run.frequenzen[k];
        if (f.mhz && std::abs(*f.mhz - mhz) < abstand) {
            abstand = std::abs(*f.mhz - mhz);
            beste = int(k);
        }
    }
    return beste;
}

int frequenzMitNamen(const PatternRun& run, const QString& name)
{
    for (std::size_t k = 0; k < run.frequenzen.size(); ++k)
        if (run.frequenzen[k].name == name)
            return int(k);
    return -1;
}

QString artName(CutKind art)
{
    switch (art) {
    case CutKind::Azimut: return QStringLiteral("Azimut");
    case CutKind::VertikalGrund: return QStringLiteral("Vertikal (Boden)");
    case CutKind::VertikalFrei: return QStringLiteral("Vertikal (frei)");
    case CutKind::Raum: break;
    }
    return QStringLiteral("3D");
}
