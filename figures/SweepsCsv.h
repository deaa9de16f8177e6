#pragma once

#include "PatternStore.h"

#include <QString>

#include <string>
#include <vector>

// One gain column of a pattern CSV: its header and its sweep, or no sweep
// when the file holds none (the column stays, its fields empty).
struct CsvColumn {
    QString name;
    const Sweep* gains = nullptr;
};

// The pattern as CSV for spreadsheets and gnuplot: a header row "Winkel" and
// the column names, then one row per whole degree 0..360 with the gains in
// dBi to two decimals; nulls and missing sweeps give empty fields. LF line ends.
std::string sweepsCsv(const std::vector<CsvColumn>& columns);
