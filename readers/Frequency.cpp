/*
 * Reads the first field of a text as a frequency with from_chars, whole or not at all, and then
 * applies the range check.
 */
#include "Frequency.h"

#include "LineFields.h"

#include <charconv>

std::optional<double> listingFrequency(std::string_view text)
{
    std::size_t pos = 0;
    std::string_view field = nextField(text, pos);
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);  // from_chars reads no plus sign
    double mhz = 0;
    const char* const end = field.data() + field.size();
    const auto read = std::from_chars(field.data(), end, mhz, std::chars_format::general);
    if (read.ec != std::errc() || read.ptr != end)
        return std::nullopt;
    return frequencyOrNone(mhz);
}
