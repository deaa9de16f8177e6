/*
 * Builds chart axes by widening a degenerate range first and deriving the step from the result,
 * which gives fraction() and ticks() a usable divisor.
 */
#include "ChartAxis.h"

#include <cmath>

namespace {

double roundStep(double range, int ticks)
{
    const double raw = range / std::max(1, ticks);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}

// A range of one value, or of none that is finite, becomes one around it.
void widen(double& lo, double& hi)
{
    if (!std::isfinite(lo) || !std::isfinite(hi)) {
        lo = 0;
        hi = 1;
    }
    if (hi - lo < 1e-9 * std::max(1.0, std::abs(lo))) {
        const double d = std::max(0.5, std::abs(lo) * 0.05);
        lo -= d;
        hi += d;
    }
}

}  // namespace

std::vector<double> ChartAxis::ticks() const
{
    std::vector<double> out;
    // The tolerance keeps a tick at lo when the division lands a hair above a whole number.
    const double first = std::ceil(lo / step - 1e-9) * step;
    for (double v = first; v <= hi + step * 1e-9 && out.size() < 100; v += step)
        out.push_back(std::abs(v) < step * 1e-9 ? 0.0 : v);
    return out;
}

int ChartAxis::decimals() const
{
    int d = 0;
    while (d < 6 && std::abs(step * std::pow(10.0, d) - std::round(step * std::pow(10.0, d))) > 1e-6)
        ++d;
    return d;
}

ChartAxis roundedAxis(double lo, double hi, int ticks)
{
    widen(lo, hi);
    const double step = roundStep(hi - lo, ticks);
    // Ends that are already whole steps stay put despite rounding noise. For -12.3 to 7.1 with 5
    // ticks, 3.88 becomes step 5 and the axis runs from -15 to 10.
    return {std::floor(lo / step + 1e-9) * step, std::ceil(hi / step - 1e-9) * step, step};
}

ChartAxis exactAxis(double lo, double hi, int ticks)
{
    widen(lo, hi);
    return {lo, hi, roundStep(hi - lo, ticks)};
}
