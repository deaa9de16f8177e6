#pragma once

#include "FeedImpedance.h"
#include "Figures.h"

#include <optional>

// The line impedance SWR is worked out against unless the user chooses another.
constexpr double defaultZ0 = 50.0;

// The largest SWR written: beyond it the figure says nothing a builder can use.
constexpr double maxSwr = 99.999;

// The standing wave ratio on a line of impedance z0 (ohms, above zero) fed into
// z: (1 + |Γ|) / (1 - |Γ|) with Γ = (z - z0) / (z + z0). Empty for a reflection
// of 1 or more and for an SWR that at three decimals lies beyond maxSwr.
std::optional<double> standingWaveRatio(const FeedImpedance& z, double z0);

// The line impedances SWR is worked out against, in ohms: from the smallest that
// two decimals tell from zero to far beyond any line's, so that the z0 written
// beside an SWR is the one it was worked out against.
constexpr double minZ0 = 0.01;
constexpr double maxZ0 = 1e6;

// True for a z0 SWR can be worked out against: from minZ0 to maxZ0.
bool isLineImpedance(double z0);

// The feed-point figures: R and X of the impedance (none without one), its
// SWR against z0, and z0 itself.
void setImpedanceFigures(Figures& figures, const std::optional<FeedImpedance>& z, double z0);
