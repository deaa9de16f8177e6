#pragma once

#include <cstdint>
#include <string>

// How every number shown or written becomes text: "." as decimal point,
// a blank before values >= 0, no digit before the point below 1, no trailing
// zeros; 7 significant digits for float, 15 for double. Never the user's locale.
std::string numberText(float value);
std::string numberText(double value);
std::string numberText(std::int16_t value);
