/*
 * Moves the sweeps taken from a grid to the ring and plane nearest to a choice, then works out the
 * frequency's maximum anew.
 */
#include "ChosenCuts.h"

#include <algorithm>

namespace {

std::optional<float> groesster(const FrequencyPattern& f)
{
    std::optional<float> m;
    const auto nimm = [&m](float g) {
        // Gains of -100 or less do not count, so the result stays empty if nothing lies above
        // that.
        if (g > -100 && (!m || g > *m))
            m = g;
    };
    for (int i = 0; i <= 360; ++i) {
        if (f.hasH)
            nimm(f.GewinnH[std::size_t(i)]);
        if (f.hasV)
            nimm(f.GewinnV[std::size_t(i)]);
    }
    if (f.grid)
        nimm(gridMaximum(*f.grid).gain);
    return m;
}

}  // namespace

void cutThrough(FrequencyPattern& f, const CutChoice& choice)
{
    if (!f.grid)
        return;
    const Grid& g = *f.grid;
    const GridPoint m = gridMaximum(g);
    if (f.hFromGrid) {
        const std::size_t ring = choice.elevation ? nearestRing(g, *choice.elevation) : nearestRing(g, m.elevation());
        ringSweep(g, ring, f.GewinnH);
        f.hElevation = ringElevation(g, ring);
    }
    if (f.vFromGrid) {
        const double azimut = nearestPlane(g, choice.azimuth.value_or(m.phi));
        planeSweep(g, azimut, f.GewinnV);
        f.vAzimuth = azimut;
    }
    // Has to come last, because it reads the sweeps rewritten above; the grid's own maximum counts
    // even when neither cut passes through it.
    f.maxGewinn = groesster(f);
}

void cutRunThrough(PatternRun& run, const CutChoice& choice)
{
    for (FrequencyPattern& f : run.frequencies)
        cutThrough(f, choice);
}
