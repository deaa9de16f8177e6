#pragma once

// The impedance at the feed point (the first source) in ohms: resistance and
// reactance as the engine's listing gives them.
struct FeedImpedance {
    double r = 0;
    double x = 0;

    bool operator==(const FeedImpedance&) const = default;
};

// One source of an input parameter block: its tag and segment numbers as the
// listing gives them, and the impedance there.
struct SourceImpedance {
    int tag = 0;
    int segment = 0;
    FeedImpedance z;

    bool operator==(const SourceImpedance&) const = default;
};
