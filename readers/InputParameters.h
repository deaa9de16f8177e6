#pragma once

#include "EngineTable.h"
#include "FeedImpedance.h"
#include "ListingState.h"
#include "PatternRun.h"

#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// One source row of an input-parameter block.
using SourceRow = SourceImpedance;

// Finds the feed-point impedance of each frequency of an engine listing, fed
// one line at a time from the start of the file (rows of pattern tables
// left out). After the line that opens a block (the dialect's source head,
// "ANTENNA INPUT PARAMETERS") come blank lines and at most two header lines,
// then one row per source: tag, segment (NEC-5: a third whole number),
// voltage, current, impedance, admittance (real and imaginary each) and power,
// negative numbers run into their neighbour as the Fortran engines print
// them, a "*" after the tag passed over. MININEC gives the impedance as
// "IMPEDANCE = ( R , X J)" within its SOURCE DATA. The first row gives R and
// X; a block that ends, breaks off or holds anything else before it, or whose
// R is not above zero, gives no impedance. Each block is tagged with the
// frequency and the environment in force.
class InputParameters {
public:
    void zeile(std::string_view line, ListingState& state);

    // Gives every frequency of the run the impedance of the first block of
    // its frequency (and environment) that had one, and every source of it; the engine repeats a
    // frequency block for each FR card. The frequencies of no pattern table
    // (tabellen are those of the tables) go to its impedanceOnly; one whose
    // tables the run left out, of nulls only, stays out.
    void addTo(PatternRun& run, const std::vector<EngineTable>& tabellen) const;

    // Frequency and environment: the rows of the first block that gave an impedance.
    using Key = std::pair<double, int>;
    const std::map<Key, std::vector<SourceRow>>& blocks() const { return bloecke_; }

private:
    void row(std::string_view line, const Dialect& dialect);
    void bracketRow(std::string_view line);
    void close();

    std::map<Key, std::vector<SourceRow>> bloecke_;
    std::optional<Key> key_;            // of the open block, when it has a frequency
    std::vector<SourceRow> zeilen_;     // rows of the open block
    int kopfzeilen_ = -1;  // header lines read in the open block; -1 outside one
    int leer_ = 0;         // blank lines the open block may still have before its header
    bool inRows_ = false;  // the open block's first row was sound; more may follow
};
