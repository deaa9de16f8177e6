#include "FrequencyFigures.h"

#include "Swr.h"

#include <cmath>

namespace {

void gridFigures(Figures& fig, const Grid& grid, bool overGround)
{
    const GridPoint m = gridMaximum(grid);
    fig.maxGainDbi = m.gain;
    fig.maxGainDbd = double(m.gain) - dBdVersatz;
    fig.azimuth = int(std::lround(m.phi)) % 360;
    if (overGround)
        fig.takeOff = int(std::lround(m.elevation()));
}

}  // namespace

Figures figuresOfFrequency(const FrequencyPattern& f, double z0)
{
    FigureCuts cuts = figureCuts(f.hasH, f.GewinnH, f.hasV, f.GewinnV, f.overGround);
    cuts.vAzimuth = f.vAzimuth;
    Figures figures = figuresOf(cuts);
    figures.hCutElevation = f.hElevation;
    figures.vCutAzimuth = f.vAzimuth;
    if (f.grid && f.hFromGrid && f.vFromGrid)
        gridFigures(figures, *f.grid, f.overGround);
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
    return figures;
}
