/*
 * Works out the standing wave ratio from a feed impedance and enters it with R, X and z0 into the
 * figures.
 */
#include "Swr.h"

#include <cmath>
#include <complex>

std::optional<double> standingWaveRatio(const FeedImpedance& z, double z0)
{
    if (!isLineImpedance(z0))
        return std::nullopt;
    const std::complex<double> last(z.r, z.x);
    const double gamma = std::abs((last - z0) / (last + z0));
    // Negated, so that a NaN is refused too.
    if (!(gamma < 1))
        return std::nullopt;
    // 100 ohms on a 50 ohm line: gamma is 50/150, the SWR 2.
    const double swr = (1 + gamma) / (1 - gamma);
    // Compared as it is written: 99.9996 would read 100.000.
    if (!(std::round(swr * 1000) <= std::round(maxSwr * 1000)))
        return std::nullopt;
    return swr;
}

bool isLineImpedance(double z0) { return z0 >= minZ0 && z0 <= maxZ0; }

void setImpedanceFigures(Figures& figures, const std::optional<FeedImpedance>& z, double z0)
{
    figures.swrZ0 = z0;
    if (!z)
        return;
    figures.impedanceR = z->r;
    figures.impedanceX = z->x;
    figures.swr = standingWaveRatio(*z, z0);
}
