#include "FieldColumns.h"

#include "LeadingNumber.h"
#include "LineFields.h"

#include <cstdint>

namespace {

constexpr double zehnHoch[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10,
                               1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Multiplying by these is within an ulp of dividing by the above: far below float's precision.
constexpr double zehnTief[] = {1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,  1e-8,  1e-9,  1e-10, 1e-11,
                               1e-12, 1e-13, 1e-14, 1e-15, 1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// The engine's forms "6.9776E-01" and "-20.38" in one pass: most of a large
// table's field columns; anything else (or too long to be exact) goes the
// general way. A magnitude or phase needs no more than float's precision.
bool schnell(std::string_view s, float& wert)
{
    std::size_t i = 0;
    const bool minus = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    std::uint64_t m = 0;
    int ziffern = 0;
    int nachkomma = 0;
    for (; i < s.size() && ziffer(s[i]); ++i, ++ziffern)
        m = m * 10 + std::uint64_t(s[i] - '0');
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && ziffer(s[i]); ++i, ++ziffern, ++nachkomma)
            m = m * 10 + std::uint64_t(s[i] - '0');
    if (ziffern == 0 || ziffern > 15)
        return false;
    int exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        const bool negativ = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '-' || s[i] == '+'))
            ++i;
        int stellen = 0;
        for (; i < s.size() && ziffer(s[i]) && stellen < 3; ++i, ++stellen)
            exponent = exponent * 10 + (s[i] - '0');
        if (stellen == 0)
            return false;
        exponent = negativ ? -exponent : exponent;
    }
    const int e = exponent - nachkomma;
    if (i != s.size() || e < -22 || e > 22)
        return false;
    const double d = e < 0 ? double(m) * zehnTief[-e] : double(m) * zehnHoch[e];
    wert = float(minus ? -d : d);
    return std::isfinite(wert);
}

bool zahl(std::string_view feld, float& wert)
{
    if (schnell(feld, wert))
        return true;
    double d = 0;
    if (!numberField(feld, d))
        return false;
    wert = toSingle(d);
    return std::isfinite(wert);
}

bool istWort(std::string_view feld)
{
    return !feld.empty() && ((feld[0] >= 'A' && feld[0] <= 'Z') || (feld[0] >= 'a' && feld[0] <= 'z'));
}

// nec2++ -c writes commas between the fields, blanks before some ("    90.00,LINEAR,").
template <bool kommas>
std::string_view feld(std::string_view line, std::size_t& pos)
{
    return kommas ? nextCommaField(line, pos) : nextField(line, pos);
}

template <bool kommas>
std::optional<Feld> spalten(std::string_view line, std::size_t pos)
{
    // AXIAL RATIO and TILT are worked out anew from the field: they need only be there.
    if (feld<kommas>(line, pos).empty() || feld<kommas>(line, pos).empty())
        return std::nullopt;
    // SENSE is a word (LINEAR, RIGHT, LEFT) or blank: a field that starts with no letter is E(THETA).
    std::size_t vorSinn = pos;
    const std::string_view sinn = feld<kommas>(line, pos);
    if (!istWort(sinn))
        pos = vorSinn;
    Feld f;
    if (!zahl(feld<kommas>(line, pos), f.thetaBetrag) || !zahl(feld<kommas>(line, pos), f.thetaPhase)
        || !zahl(feld<kommas>(line, pos), f.phiBetrag) || !zahl(feld<kommas>(line, pos), f.phiPhase))
        return std::nullopt;
    if (!feld<kommas>(line, pos).empty())
        return std::nullopt;
    return f;
}

}  // namespace

std::optional<Feld> fieldColumns(std::string_view line, std::size_t pos, bool kommas)
{
    return kommas ? spalten<true>(line, pos) : spalten<false>(line, pos);
}

void takeComponent(std::string_view line, std::size_t pos, bool kommas, Polarisation p, TableRow& row,
                   EngineTable& table)
{
    const std::optional<Feld> f = fieldColumns(line, pos, kommas);
    if (!f) {
        if (p != Polarisation::Total)
            row.gain = -999.99f;
        table.ellipsen.push_back({});
        return;
    }
    table.felder = true;
    Ellipse e;
    const float g = componentGain(row.gain, *f, p, e);
    if (p != Polarisation::Total)
        row.gain = g;
    table.ellipsen.push_back(e);
}
