#pragma once

#include <array>
#include <string_view>

// How the listing of one engine differs from the others: the few facts the one
// listing reader looks up. A new engine is a new row of the table in Dialect.cpp.
struct Dialect {
    std::string_view name;    // as --list names the engine: "NEC-4"
    std::string_view banner;  // text of the banner line that tells the engine
    // The frequency line: the frequency is the first field after this text.
    std::string_view frequencyMark;
    // The header line a pattern table follows: its rows come right after it.
    std::array<std::string_view, 2> tableHeaders;
    // A line that opens the block of the source rows ("ANTENNA INPUT PARAMETERS").
    std::array<std::string_view, 2> sourceHeads;
    // Whole-number columns of a source row before its voltage: tag and
    // segment; NEC-5 adds a third.
    int sourceIntegers = 2;
    // The source's impedance stands in brackets, "IMPEDANCE = ( R , X J)",
    // not in a row of columns.
    bool impedanceInBrackets = false;
    // Fields may be separated by commas as well (nec2++ -c).
    bool commaFields = false;
    // The line that says free space or ground, and the value after it that
    // means ground ("ENVIRONMENT (...): -1"); empty where the environment is
    // named in words ("FREE SPACE", "FINITE GROUND ...").
    std::string_view environmentMark;
};

// The dialect whose banner the line is; none for any other line.
const Dialect* dialectOfBanner(std::string_view line);

// The dialect of a listing whose banner has not been seen (a listing cut
// at its start, or written by hand): nec2c's, as every listing was read before.
const Dialect& unknownDialect();

// Every dialect, in the order the banners are tried.
const std::array<Dialect, 8>& dialects();

// MININEC BASIC and pymininec write the same banner; pymininec names its
// wires "NO. OF WIRES", the BASIC original "NO. OF GEO-OBJECTS".
const Dialect* dialectOfMininecLine(std::string_view line);
