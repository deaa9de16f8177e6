#pragma once

#include <optional>

// The figures a planning-tool pattern file states in its keyword lines, beside
// those worked out from its cuts: a data sheet and its pattern may disagree.
struct StatedFigures {
    std::optional<double> gainDbi;
    std::optional<double> beamwidthH;
    std::optional<double> beamwidthV;
    std::optional<double> frontToBack;
    std::optional<double> tilt;  // degrees, downwards positive

    bool operator==(const StatedFigures&) const = default;
};
