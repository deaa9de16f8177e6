#include "FrequencyFigures.h"

#include <cmath>

Figures figuresOfFrequency(const FrequencyPattern& f)
{
    FigureCuts cuts;
    if (f.hasH)
        cuts.h = f.GewinnH;
    if (f.hasV)
        cuts.v = f.GewinnV;
    cuts.overGround = f.overGround;
    cuts.vAzimuth = f.vAzimuth;
    Figures fig = figuresOf(cuts);
    fig.hCutElevation = f.hElevation;
    fig.vCutAzimuth = f.vAzimuth;
    if (f.grid && f.hFromGrid && f.vFromGrid) {
        const GridPoint m = gridMaximum(*f.grid);
        fig.maxGainDbi = m.gain;
        fig.maxGainDbd = double(m.gain) - dBdVersatz;
        fig.azimuth = int(std::lround(m.phi)) % 360;
        if (f.overGround)
            fig.takeOff = int(std::lround(m.elevation()));
    }
    return fig;
}
