#include "CompassBearing.h"

#include <cmath>

double compassBearing(double phi, NorthAxis north)
{
    // y north puts x east: phi 90 is north. x north puts y west: phi 90 is 270.
    const double b = std::fmod((north == NorthAxis::Y ? 90 - phi : -phi), 360.0);
    return b < 0 ? b + 360 : b + 0.0;
}
