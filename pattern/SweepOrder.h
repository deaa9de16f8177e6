#pragma once

#include "PatternRun.h"

#include <vector>

// A frequency of a run as the frequency response lists it.
struct SweepFrequency {
    int index = -1;  // in the run's frequencies; -1 for one with an impedance only
    const FrequencyPattern* f = nullptr;
};

// The run's frequencies in the file's order, and among them, by frequency,
// those with an impedance but no pattern: each before the first frequency
// above it. A run with a frequency of no value (a plot file's numbers) has
// no place for them and lists its own only.
std::vector<SweepFrequency> sweepOrder(const PatternRun& run);
