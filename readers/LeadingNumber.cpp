#include "LeadingNumber.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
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
    CompactNumber(const CompactNumber&) = delete;
    CompactNumber& operator=(const CompactNumber&) = delete;
    std::string_view text() const { return text_; }

private:
    char small_[64];
    std::string large_;
    std::string_view text_;
};

}  // namespace

double leadingNumberValue(std::string_view field)
{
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
        if (e < s.size() && isDigit(s[e])) {
            while (e < s.size() && isDigit(s[e]))
                ++e;
            end = e;
        }
    }

    double value = 0.0;
    const auto res = std::from_chars(s.data() + start, s.data() + end, value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range)
        value = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

bool hasLeadingNumber(std::string_view field)
{
    std::size_t pos = field.find_first_not_of(" \t");
    if (pos != std::string_view::npos && (field[pos] == '+' || field[pos] == '-'))
        pos = field.find_first_not_of(" \t", pos + 1);
    if (pos != std::string_view::npos && field[pos] == '.')
        pos = field.find_first_not_of(" \t", pos + 1);
    return pos != std::string_view::npos && isDigit(field[pos]);
}

float toSingle(double value)
{
    constexpr double maxFloat = std::numeric_limits<float>::max();
    if (value > maxFloat)
        return std::numeric_limits<float>::infinity();
    if (value < -maxFloat)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}
