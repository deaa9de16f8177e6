#pragma once

#include "EngineTable.h"
#include "Grid.h"
#include "PatternRun.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Tables of one file. A run of 1000 frequencies has a few for each; a file of
// more is no run, and every table costs more memory than the text it takes.
constexpr std::size_t maxTabellen = 100000;

// One cut: the angle that varies and its gains, in the order of the table.
struct Cut {
    CutKind art = CutKind::Raum;
    std::optional<float> festerWinkel;
    std::vector<float> winkel;
    std::vector<float> gewinn;
    std::vector<Ellipse> ellipsen;  // beside the gains, where the table has them
    bool felder = false;            // its table printed the field of its directions
    bool gesamtGewinn = false;      // its table's total gain is no null somewhere (EngineTable)
    std::optional<double> mhz;
    int nummer = 0;  // frequency number of a plot file without its deck, from 1; 0 for none
    std::shared_ptr<const Grid> grid;  // of a 3-D table that is a sound grid
};

// The cuts of one table: an azimuth or vertical cut, two vertical cuts for a
// table of two phi values (free space as the help window's cards make it), or
// one Raum entry for a 3-D table, with its grid when it is a sound one. A
// vertical cut is over ground when theta falls from 90, or when the table is
// over ground and theta stays within -90..90 (negative theta lies at phi + 180).
void cutsOfTable(const EngineTable& tabelle, std::vector<Cut>& schnitte);

// The cuts of a plot file read without its deck, from its (angle, gain) lines:
// a table starts where the angle sequence starts again; 0 to 360 is an azimuth
// cut, 90 downwards a vertical cut over ground, and a file of two sweeps from 0
// to 180 or 360 (or of one to 180) is free space. The k-th cut of each kind gets number k.
// None for more than maxTabellen tables.
std::vector<Cut> cutsWithoutDeck(const std::vector<std::pair<float, float>>& zeilen);
