#pragma once

// The impedance at the feed point (the first source) in ohms: resistance and
// reactance as the engine's listing gives them.
struct FeedImpedance {
    double r = 0;
    double x = 0;

    bool operator==(const FeedImpedance&) const = default;
};
