#include "Bearing.h"

#include <cmath>

float screenTurn(const BearingView& b)
{
    return b.peilung == Peilung::Kompass && b.norden == NorthAxis::X ? 90 : 0;
}

double bearingOnScreen(double winkel)
{
    const double b = std::fmod(90 - winkel, 360.0);
    return b < 0 ? b + 360 : b + 0.0;
}
