#include "FrequencyFigures.h"

#include "Swr.h"

Figures figuresOfFrequency(const FrequencyPattern& f, double z0)
{
    FigureCuts cuts;
    if (f.hasH)
        cuts.h = f.GewinnH;
    if (f.hasV)
        cuts.v = f.GewinnV;
    cuts.overGround = f.overGround;
    Figures figures = figuresOf(cuts);
    setImpedanceFigures(figures, f.impedance, z0);
    return figures;
}
