#include "FrequencyFigures.h"

#include "Swr.h"

#include <cmath>

namespace {

void gridFigures(Figures& fig, const Grid& grid, bool overGround)
{
    const GridPoint m = gridMaximum(grid);
    fig.maxGainDbi = m.gain;
    fig.maxGainDbd = double(m.gain) - dBdVersatz;
    // A phi of 359.6 rounds to 360, which the modulo turns into 0.
    fig.azimuth = int(std::lround(m.phi)) % 360;
    if (overGround)
        fig.takeOff = int(std::lround(m.elevation()));
}

// The first whole degree of the largest gain of a sweep's first n, or none.
std::optional<std::size_t> groesster(const Sweep& s, std::size_t n)
{
    std::optional<std::size_t> best;
    for (std::size_t k = 0; k < n; ++k)
        if (!isNullGain(s[k]) && (!best || s[k] > s[*best]))
            best = k;
    return best;
}

// The ellipse where the gain of the frequency is largest: of the grid's
// maximum when both cuts come from it, else of the larger of the two cuts'
// maxima (H on a tie, as the largest gain is taken).
Ellipse ellipseAtMaximum(const FrequencyPattern& f)
{
    if (!f.ellipsen)
        return {};
    if (f.grid && f.hFromGrid && f.vFromGrid) {
        const GridPoint& m = gridMaximum(*f.grid);
        return ellipseAt(*f.grid, m.theta, m.phi);
    }
    const auto h = f.hasH ? groesster(f.GewinnH, 360) : std::nullopt;
    const auto v = f.hasV ? groesster(f.GewinnV, f.overGround ? 181 : 360) : std::nullopt;
    if (h && (!v || f.GewinnH[*h] >= f.GewinnV[*v]))
        return f.ellipsen->h[*h];
    return v ? f.ellipsen->v[*v] : Ellipse{};
}

}  // namespace

Figures figuresOfFrequency(const FrequencyPattern& f, double z0, NorthAxis north)
{
    FigureCuts cuts = figureCuts(f.hasH, f.GewinnH, f.hasV, f.GewinnV, f.overGround);
    cuts.vAzimuth = f.vAzimuth;
    Figures figures = figuresOf(cuts);
    figures.hCutElevation = f.hElevation;
    figures.vCutAzimuth = f.vAzimuth;
    if (f.grid && f.hFromGrid && f.vFromGrid)
        gridFigures(figures, *f.grid, f.overGround);
    if (figures.azimuth)
        figures.bearing = int(std::lround(compassBearing(*figures.azimuth, north))) % 360;
    // Single directions without a cut: their largest gain, the cut figures empty.
    if (!f.hasH && !f.hasV && !f.grid && f.maxGewinn) {
        figures.maxGainDbi = *f.maxGewinn;
        figures.maxGainDbd = double(*f.maxGewinn) - dBdVersatz;
    }
    setImpedanceFigures(figures, f.impedance, z0);
    if (f.source && f.impedance) {
        figures.sourceTag = f.source->tag;
        figures.sourceSegment = f.source->segment;
    }
    if (f.boden > 0)
        figures.ground = f.boden;
    figures.stated = f.stated;
    figures.polarisation = f.polarisation;
    const Ellipse e = ellipseAtMaximum(f);
    figures.sense = e.sinn();
    figures.axialRatioDb = e.achsenDb();
    return figures;
}
