#pragma once

#include "FeedImpedance.h"

#include <vector>

// One frequency of a one-port network: its impedance in ohms.
struct PortPoint {
    double mhz = 0;
    FeedImpedance z;

    bool operator==(const PortPoint&) const = default;
};

// A one-port over frequency, as a network analyser measures an antenna or a
// Touchstone file holds it: the impedances in rising frequency, and the
// reference impedance the file's parameters were given against.
struct OnePort {
    std::vector<PortPoint> points;
    double z0 = 50;
};
