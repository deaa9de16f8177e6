#pragma once

#include "LineReader.h"

#include <optional>
#include <vector>

// A table the engine writes into its plot file for one RP card at one
// frequency: theta varies fastest, then phi.
struct DeckTable {
    std::optional<double> mhz;  // none where the FR card gives no frequency
    int nth = 1;
    int nph = 1;
    float theta0 = 0;
    float phi0 = 0;
    float dtheta = 0;
    float dphi = 0;
};

// The plot-file tables of a card deck, in the order the engine writes them.
// An FR card makes the next RP card run at each of its frequencies; every
// further RP card runs once, at the last one. RP cards count only while a
// PL card with 3 (radiation pattern) is in force.
std::vector<DeckTable> deckPlotTables(LineReader& deck);
