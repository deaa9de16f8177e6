#include "Dialect.h"

namespace {

constexpr std::string_view nec2cHeader = "DEGREES   DEGREES";   // three blanks
constexpr std::string_view fortranHeader = "DEGREES  DEGREES";  // two, as NEC81 files have it too
constexpr std::string_view inputParameters = "ANTENNA INPUT PARAMETERS";
constexpr std::string_view mininecBanner = "MINI-NUMERICAL ELECTROMAGNETICS CODE";

// Name, banner, frequency line, table headers, source block, integer columns,
// impedance in brackets, commas, environment line. The banners are tried in
// this order: MININEC's holds NEC's, and the original NEC-2's is NEC's
// without a program named.
constexpr std::array<Dialect, 8> table{{
    {"MININEC", mininecBanner, "FREQUENCY (MHZ):", {"PATTERN (DB)", {}}, {"SOURCE DATA", {}}, 0, true, false,
     "ENVIRONMENT (+1 FOR FREE SPACE, -1 FOR GROUND PLANE):"},
    {"pymininec", {}, "FREQUENCY (MHZ):", {"PATTERN (DB)", {}}, {"SOURCE DATA", {}}, 0, true, false,
     "ENVIRONMENT (+1 FOR FREE SPACE, -1 FOR GROUND PLANE):"},
    {"nec2c", "NUMERICAL ELECTROMAGNETICS CODE (nec2c)", "FREQUENCY :", {nec2cHeader, {}}, {inputParameters, {}}, 2,
     false, false, {}},
    // nec2++ -c drops the section headings: the column header of the source rows opens their block.
    {"nec2++", "NUMERICAL ELECTROMAGNETICS CODE (nec2++)", "FREQUENCY=", {nec2cHeader, {}},
     {inputParameters, "NO.   NO."}, 2, false, true, {}},
    {"NEC-4", "NUMERICAL ELECTROMAGNETICS CODE (NEC-4", "FREQUENCY=", {fortranHeader, {}}, {inputParameters, {}}, 2,
     false, false, {}},
    {"NEC-5", "NUMERICAL ELECTROMAGNETICS CODE (NEC-5", "FREQUENCY=", {fortranHeader, {}}, {inputParameters, {}}, 3,
     false, false, {}},
    {"NEC-2D", "NUMERICAL ELECTROMAGNETICS CODE (NEC-2D)", "FREQUENCY=", {fortranHeader, {}}, {inputParameters, {}},
     2, false, false, {}},
    {"NEC-2", "NUMERICAL ELECTROMAGNETICS CODE", "FREQUENCY=", {fortranHeader, {}}, {inputParameters, {}}, 2, false,
     false, {}},
}};

// Before a banner: nec2c's rules, with the Fortran engines' frequency line and header too.
constexpr Dialect unknown{"NEC-2", {}, "FREQUENCY :", {nec2cHeader, fortranHeader}, {inputParameters, {}}, 2, false,
                          false, {}};

bool holds(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

}  // namespace

const std::array<Dialect, 8>& dialects() { return table; }

const Dialect& unknownDialect() { return unknown; }

const Dialect* dialectOfBanner(std::string_view line)
{
    if (!holds(line, "ELECTROMAGNETICS CODE"))
        return nullptr;
    for (const Dialect& d : table) {
        const std::size_t at = d.banner.empty() ? std::string_view::npos : line.find(d.banner);
        if (at == std::string_view::npos)
            continue;
        // The original's banner names no program; one that names another is none of these.
        if (&d == &table.back() && holds(line.substr(at + d.banner.size()), "("))
            return nullptr;
        return &d;
    }
    return nullptr;
}

const Dialect* dialectOfMininecLine(std::string_view line)
{
    if (holds(line, "NO. OF WIRES:"))
        return &table[1];
    return nullptr;
}
