/*
 * Turns numbers into text: float and double share one template that reworks what std::to_chars
 * gives, while 16-bit integers take a short path of their own.
 */
#include "NumberText.h"

#include <charconv>
#include <cmath>

namespace {

template <typename Real>
std::string realText(Real value, int digits)
{
    if (value == 0)
        return " 0";  // also -0
    if (std::isnan(value))
        return " NaN";
    if (std::isinf(value))
        return value > 0 ? " Inf" : "-Inf";

    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    std::string body(buf, res.ptr);

    const bool negative = body.front() == '-';
    if (negative)
        body.erase(0, 1);
    // The sign is already off, so -0.5 passes this test as well and ends as "-.5".
    if (body.size() > 1 && body[0] == '0' && body[1] == '.')
        body.erase(0, 1);
    for (char& c : body)
        if (c == 'e')
            c = 'E';
    return (negative ? "-" : " ") + body;
}

}  // namespace

std::string numberText(float value) { return realText(value, 7); }

std::string numberText(double value) { return realText(value, 15); }

std::string numberText(std::int16_t value)
{
    // Widened to int, so that -32768 can be negated.
    const int v = value;
    return (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v);
}
