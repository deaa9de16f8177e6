#pragma once

#include <vector>

// A value axis of the frequency-response chart: the range it shows and the
// values that get a tick, a grid line and a number.
struct ChartAxis {
    double lo = 0;
    double hi = 1;
    double step = 1;

    std::vector<double> ticks() const;
    // Decimals that tell the ticks apart.
    int decimals() const;
    // Where value lies from lo (0) to hi (1).
    double fraction(double value) const { return (value - lo) / (hi - lo); }
};

// An axis over lo..hi widened to whole steps of 1, 2 or 5 times a power of
// ten, with about `ticks` ticks; a range of one value is widened around it.
ChartAxis roundedAxis(double lo, double hi, int ticks);

// An axis over exactly lo..hi (the first and last frequency) with ticks at
// such whole steps inside it.
ChartAxis exactAxis(double lo, double hi, int ticks);
