/*
 * Tells whether a line holds exactly two numbers in exponent form, and splits off a line's first
 * two fields. The check walks one position along the line: each helper starts where the one before
 * stopped, and npos means no match. Nothing is converted to a value here.
 */
#include "EngineLayout.h"

#include "LineFields.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view s, std::size_t pos, std::size_t& count)
{
    while (pos < s.size() && isDigit(s[pos])) {
        ++pos;
        ++count;
    }
    return pos;
}

// End of a number in exponent form starting at pos (sign, digits with at most
// one point, E, sign, digits), or npos when there is none.
std::size_t exponentNumberEnd(std::string_view s, std::size_t pos)
{
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
        ++pos;
    std::size_t mantissa = 0;
    pos = skipDigits(s, pos, mantissa);
    // The count runs on across the point, so "5.E1" and ".5E1" pass while ".E1" has no digit and
    // fails.
    if (pos < s.size() && s[pos] == '.')
        pos = skipDigits(s, pos + 1, mantissa);
    if (mantissa == 0 || pos >= s.size() || (s[pos] != 'E' && s[pos] != 'e'))
        return std::string_view::npos;
    ++pos;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
        ++pos;
    std::size_t exponent = 0;
    pos = skipDigits(s, pos, exponent);
    return exponent == 0 ? std::string_view::npos : pos;
}

}  // namespace

bool isEngineLine(std::string_view line)
{
    std::size_t pos = exponentNumberEnd(line, skipBlanks(line, 0));
    if (pos == std::string_view::npos || pos >= line.size() || !isBlank(line[pos]))
        return false;
    pos = exponentNumberEnd(line, skipBlanks(line, pos));
    // Only blanks and tabs may follow, so a line that still ends in a carriage return is refused.
    return pos != std::string_view::npos && skipBlanks(line, pos) == line.size();
}

std::pair<std::string_view, std::string_view> firstTwoFields(std::string_view line)
{
    std::size_t pos = 0;
    const std::string_view first = nextField(line, pos);
    const std::string_view second = nextField(line, pos);
    return {first, second};
}
