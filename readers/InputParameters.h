#pragma once

#include "EngineTable.h"
#include "FeedImpedance.h"
#include "PatternRun.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

// Finds the feed-point impedance of each frequency of an engine listing, fed
// one line at a time from the start of the file. After an "ANTENNA INPUT
// PARAMETERS" line come at most two header lines, then one row per source:
// tag, segment, voltage, current, impedance, admittance (real and imaginary
// each) and power. The first row gives R and X, every row a source; a block that ends, breaks off
// or holds anything else before it, or whose R is not above zero, gives no
// impedance. Each block is tagged with the frequency of the last "FREQUENCY :"
// line before it.
class InputParameters {
public:
    void zeile(std::string_view line);

    // Gives every frequency of the run the impedance of the first block of
    // its frequency that had one; the engine repeats a frequency block for
    // each FR card. The frequencies of no pattern table (tabellen are those
    // of the tables) go to its impedanceOnly; one whose tables the run left
    // out, of nulls only, stays out.
    void addTo(PatternRun& run, const std::vector<EngineTable>& tabellen) const;

private:
    void row(std::string_view line);
    void endBlock();
    void addSources(FrequencyPattern& f) const;

    std::map<double, FeedImpedance> nachMhz_;  // the first impedance of each frequency
    std::map<double, std::vector<SourceImpedance>> quellenNachMhz_;  // every source of that block
    std::vector<SourceImpedance> quellen_;  // the sources of the open block
    bool zeilen_ = false;                   // the open block has given its first row
    std::optional<double> mhz_;
    int kopfzeilen_ = -1;  // header lines read in the open block; -1 outside one
};
