#pragma once

#include <optional>

// What a file may name as a frequency: a finite number of MHz from 0.001
// (the smallest a frequency's name "0.001 MHz" tells from zero) to below
// 1e6. A card or line that gives anything else names no frequency.
inline bool isFrequency(double mhz) { return mhz >= 0.001 && mhz < 1e6; }

inline std::optional<double> frequencyOrNone(double mhz)
{
    return isFrequency(mhz) ? std::optional(mhz) : std::nullopt;
}
