#pragma once

#include "Polarisation.h"

#include <optional>
#include <vector>

// One row of a pattern table: the two angles and the total gain (dBi).
struct TableRow {
    float theta = 0;
    float phi = 0;
    float gain = 0;
};

// A table as the engine computed it, at the frequency it was computed for
// (none when nothing tells it).
struct EngineTable {
    std::optional<double> mhz;
    std::vector<TableRow> rows;
    // Without a frequency: which of the file's unnamed ones, from 1; 0 for none.
    // With one: which of the listing's environments it was computed over, from
    // 1; 0 where the listing names none.
    int nummer = 0;
    std::optional<bool> ground;  // over ground, when the file says
    // Where a polarisation was asked for: whether a row held field columns, and
    // the ellipse of each row (else empty); the rows' gains are the component's.
    bool felder = false;
    std::vector<Ellipse> ellipsen;
    // Some row's total gain is no null, whatever the component's: the engine
    // solved this table, though the component may vanish throughout.
    bool gesamtGewinn = false;
};
