/*
 * Hands the main pattern's cuts to figuresOf and keeps only the two beamwidths.
 */
#include "LobeWidths.h"

#include "Figures.h"

Keulenbreiten Hauptkeulenbreiten(const PatternStore& store)
{
    const Figures f = figuresOf(figureCuts(store.HatH, store.GewinnH, store.HatV, store.GewinnV, store.HauptBoden));
    return {f.beamwidthH, f.beamwidthV};
}
