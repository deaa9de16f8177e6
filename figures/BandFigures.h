#pragma once

#include "FeedImpedance.h"

#include <optional>
#include <vector>

// One frequency of a sweep as the band figures see it: its impedance, when it has one.
struct BandSample {
    double mhz = 0;
    std::optional<FeedImpedance> z;
};

// A stretch of the band with an SWR of 2 or less, in MHz.
struct SwrBand {
    double from = 0;
    double to = 0;
    double width() const { return to - from; }
};

// What builders read off the SWR curve. Between two neighbouring frequencies
// R and X run in a straight line (a frequency without an impedance breaks the
// line): every resonance is where X crosses 0, the SWR minimum is the lowest
// SWR of those lines, a 2:1 band starts and ends where the SWR crosses 2, or
// at the end of the sweep or of its line. Empty where the sweep never reaches them.
struct BandFigures {
    std::vector<double> resonances;
    std::optional<double> swrMin;
    std::optional<double> swrMinMhz;
    std::vector<SwrBand> bands;
};

// The samples in rising frequency; the SWR against z0.
BandFigures bandFigures(const std::vector<BandSample>& samples, double z0);
