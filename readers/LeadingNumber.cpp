/*
 * Turns text fields into doubles, with a quick path for plain numbers and a slow one for the rest.
 * quickNumber accepts a field only when the whole of it is a number it can compute exactly.
 * Otherwise leadingNumberValue takes out the blanks, marks the longest leading number and leaves
 * it to from_chars. numberField puts a character check before the slow path, and toSingle narrows
 * a result to float.
 */
#include "LeadingNumber.h"

#include "LineFields.h"

#include <cctype>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The field with its blanks taken out. Fields of the pattern files are short,
// so the usual case needs no allocation.
class CompactNumber {
public:
    explicit CompactNumber(std::string_view field)
    {
        char* out = field.size() <= sizeof(small_) ? small_ : (large_.resize(field.size()), large_.data());
        char* const begin = out;
        for (char c : field)
            if (!isBlank(c))
                *out++ = c;
        text_ = std::string_view(begin, std::size_t(out - begin));
    }
    // text_ may point into small_ of this very object, so a copy would refer to the buffer of the
    // original.
    CompactNumber(const CompactNumber&) = delete;
    CompactNumber& operator=(const CompactNumber&) = delete;
    std::string_view text() const { return text_; }

private:
    char small_[64];
    std::string large_;
    std::string_view text_;
};

constexpr std::array<double, 23> powersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Digits from p on into the mantissa; false when it would pass 19 digits.
// Leading zeros are no digits of it, digits after the point lower the scale.
bool readDigits(const char*& p, const char* end, bool afterPoint, std::uint64_t& mantissa, int& digits,
                int& scale, bool& any)
{
    for (; p < end && isDigit(*p); ++p) {
        any = true;
        // "0.00123" gives mantissa 123, three digits and scale -5: leading zeros are not counted
        // but still move the scale.
        if (afterPoint)
            --scale;
        if (mantissa == 0 && *p == '0')
            continue;
        // Nineteen digits stay below 10^19, which fits in 64 bits, so the mantissa cannot
        // overflow.
        if (++digits > 19)
            return false;
        mantissa = mantissa * 10 + std::uint64_t(*p - '0');
    }
    return true;
}

// A number that is all of s (sign, digits with at most one point, exponent),
// read as from_chars reads it, the quick way: a mantissa below 2^53 and a
// power of ten up to 1e22 are both exact doubles, so the one multiplication
// or division rounds once and gives the same double. False for anything
// else, which the caller reads the slow way.
bool quickNumber(std::string_view s, double& value)
{
    const char* p = s.data();
    const char* const end = p + s.size();
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    std::uint64_t mantissa = 0;
    int digits = 0;
    int scale = 0;
    bool any = false;
    if (!readDigits(p, end, false, mantissa, digits, scale, any))
        return false;
    if (p < end && *p == '.' && !readDigits(++p, end, true, mantissa, digits, scale, any))
        return false;
    if (!any)
        return false;
    if (p < end && (*p == 'E' || *p == 'e')) {
        bool negativeExponent = false;
        if (++p < end && (*p == '+' || *p == '-'))
            negativeExponent = *p++ == '-';
        int exponent = 0;
        int exponentDigits = 0;
        for (; p < end && isDigit(*p); ++p) {
            // At most four digits keep the exponent far from the limit of int.
            if (++exponentDigits > 4)
                return false;
            exponent = exponent * 10 + (*p - '0');
        }
        if (exponentDigits == 0)
            return false;
        scale += negativeExponent ? -exponent : exponent;
    }
    if (p != end || mantissa > (std::uint64_t(1) << 53) || scale < -22 || scale > 22)
        return false;
    const double m = double(mantissa);
    // "-1.9875E+02" arrives as mantissa 19875 and scale -4 + 2 = -2: 19875 / 100 is 198.75, then
    // the sign. It must be a division, because 0.01 is no exact double and would add a second
    // rounding.
    const double v = scale < 0 ? m / powersOfTen[std::size_t(-scale)] : m * powersOfTen[std::size_t(scale)];
    value = negative ? -v : v;
    return true;
}

std::string_view trimmed(std::string_view s)
{
    std::size_t from = 0;
    std::size_t to = s.size();
    while (from < to && isBlank(s[from]))
        ++from;
    while (to > from && isBlank(s[to - 1]))
        --to;
    return s.substr(from, to - from);
}

}  // namespace

double leadingNumberValue(std::string_view field)
{
    // Blanks inside the field make the quick path fail: "1 2.5" goes on to the slow one and gives
    // 12.5.
    if (double value = 0; quickNumber(trimmed(field), value))
        return value;
    const CompactNumber compact(field);
    const std::string_view s = compact.text();
    std::size_t pos = 0;
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        negative = s[pos] == '-';
        ++pos;
    }
    const std::size_t start = pos;
    std::size_t digits = 0;
    while (pos < s.size() && isDigit(s[pos])) {
        ++pos;
        ++digits;
    }
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        while (pos < s.size() && isDigit(s[pos])) {
            ++pos;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    std::size_t end = pos;
    bool negativeExponent = false;
    if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e')) {
        std::size_t e = pos + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-')) {
            negativeExponent = s[e] == '-';
            ++e;
        }
        // An exponent counts only with a digit: "12E+" ends before the E and gives 12.
        if (e < s.size() && isDigit(s[e])) {
            while (e < s.size() && isDigit(s[e]))
                ++e;
            end = e;
        }
    }

    double value = 0.0;
    // The range begins after the sign because from_chars takes no plus; the sign is put back at
    // the end.
    const auto res = std::from_chars(s.data() + start, s.data() + end, value, std::chars_format::general);
    // from_chars leaves value untouched when out of range, so the exponent's sign decides: 1E-400
    // becomes 0, 1E+400 infinity.
    if (res.ec == std::errc::result_out_of_range)
        value = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

bool hasLeadingNumber(std::string_view field)
{
    // A search starting past the end gives npos, so a lone sign or point ends up false.
    std::size_t pos = field.find_first_not_of(" \t");
    if (pos != std::string_view::npos && (field[pos] == '+' || field[pos] == '-'))
        pos = field.find_first_not_of(" \t", pos + 1);
    if (pos != std::string_view::npos && field[pos] == '.')
        pos = field.find_first_not_of(" \t", pos + 1);
    return pos != std::string_view::npos && isDigit(field[pos]);
}

bool numberField(std::string_view field, double& value)
{
    if (quickNumber(field, value))
        return true;
    // "1.4E+01.5" fails the quick path but holds only number characters, so it passes here and
    // gives 14.
    if (!hasLeadingNumber(field) || field.find_first_not_of("0123456789.+-Ee") != std::string_view::npos)
        return false;
    value = leadingNumberValue(field);
    return true;
}

float toSingle(double value)
{
    // The cast is undefined beyond the float range, hence the tests before it. NaN fails both and
    // is passed on.
    constexpr double maxFloat = std::numeric_limits<float>::max();
    if (value > maxFloat)
        return std::numeric_limits<float>::infinity();
    if (value < -maxFloat)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}
