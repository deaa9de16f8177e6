#pragma once

#include "PatternStore.h"

#include <optional>

// The -3 dB widths of the main pattern's own main lobes in degrees, as the
// figures measure its cuts: round each cut's own maximum, up to the horizons
// over ground. Empty where the figures give none.
struct Keulenbreiten {
    std::optional<double> h;
    std::optional<double> v;
};

Keulenbreiten Hauptkeulenbreiten(const PatternStore& store);
