#pragma once

#include "PatternRun.h"

#include <optional>

// Where the user wants the cuts of a grid: the elevation of the H ring and the
// azimuth of the V plane; what is not chosen goes through the grid's maximum.
struct CutChoice {
    std::optional<double> elevation;
    std::optional<double> azimuth;

    bool operator==(const CutChoice&) const = default;
};

// Puts the sweeps a frequency takes from its grid on the grid's ring and plane
// nearest to the choice, and sets where they lie and the maximum; sweeps of
// true cuts stay as they are.
void cutThrough(FrequencyPattern& f, const CutChoice& choice);

// Every frequency of the run cut so.
void cutRunThrough(PatternRun& run, const CutChoice& choice);
