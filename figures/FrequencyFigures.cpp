#include "FrequencyFigures.h"

#include "Swr.h"

Figures figuresOfFrequency(const FrequencyPattern& f, double z0)
{
    Figures figures = figuresOf(figureCuts(f.hasH, f.GewinnH, f.hasV, f.GewinnV, f.overGround));
    setImpedanceFigures(figures, f.impedance, z0);
    return figures;
}
