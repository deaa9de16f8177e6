#pragma once

#include "Cuts.h"
#include "PatternRun.h"

// The run of a file from its cuts: one frequency for each frequency (or number)
// that has a cut, in the order the file first gives them. Per frequency the H
// sweep is its first azimuth cut, the V sweep its first vertical cut over
// ground; free-space vertical cuts fill what is left, H first. Every cut is
// listed in the tables, 3-D tables too. A frequency of nulls only is left out
// and its tables marked so. False for a file of more frequencies
// than any sweep has (each costs its sweeps), which is no run at all.
bool runFromCuts(const std::vector<Cut>& schnitte, PatternRun& run);

constexpr std::size_t maxFrequenzen = 1000;

// "14.150 MHz".
QString frequencyName(double mhz);
