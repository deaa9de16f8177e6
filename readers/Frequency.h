#pragma once

#include <optional>
#include <string_view>

// What a file may name as a frequency: a finite number of MHz from 0.001
// (the smallest a frequency's name "0.001 MHz" tells from zero) to below
// 1e6. A card or line that gives anything else names no frequency.
inline bool isFrequency(double mhz) { return mhz >= 0.001 && mhz < 1e6; }

inline std::optional<double> frequencyOrNone(double mhz)
{
    return isFrequency(mhz) ? std::optional(mhz) : std::nullopt;
}

// The frequency of a listing's "FREQUENCY : 1.4000E+01 MHz" line, from the text
// after its colon: the first field, when it is a number as a whole. A field
// that only begins with one ("1.4E+01.5", "1,4000E+01") names no frequency:
// its leading digits would make another, wrong one.
std::optional<double> listingFrequency(std::string_view text);
