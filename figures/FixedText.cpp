/*
 * Turns a double into text through std::to_chars, which pays no heed to the locale.
 */
#include "FixedText.h"

#include <charconv>
#include <cmath>

std::string fixedText(double value, int decimals)
{
    if (!std::isfinite(value))
        return {};
    const double scale = std::pow(10.0, decimals);
    if (std::round(value * scale) == 0)
        value = 0;  // -0.001 is "0.00", not "-0.00"
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // A value too long for the buffer, such as 1e100, gives empty text.
    if (result.ec != std::errc())
        return {};
    return std::string(buffer, result.ptr);
}
