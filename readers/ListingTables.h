#pragma once

#include "EngineTable.h"
#include "LineReader.h"

#include <optional>
#include <string_view>
#include <vector>

// Finds the pattern tables of an engine listing, fed one line at a time from
// the start of the file. A table starts after a "DEGREES   DEGREES" header
// (not the one of a NORMALIZED GAIN table), takes every following line whose
// first five fields are numbers (theta, phi, two gains, TOTAL) and ends at the
// first line that is not such a row; it is tagged with the frequency of the
// last "FREQUENCY :" line before it. A line that names no frequency (inf, 0,
// -14) makes the tables after it unnamed, numbered in the order of such lines.
// It also carries the antenna environment the listing last named ("FREE SPACE",
// "FINITE GROUND ...", "PERFECT GROUND").
class ListingTables {
public:
    // Rows then carry that component's gain and their ellipse (FieldColumns.h).
    void mitKomponente(Polarisation p) { komponente_ = p; }
    void zeile(std::string_view line);
    // False when the file ended inside a table: it was cut off.
    bool abgeschlossen() const { return !inTabelle_; }
    std::vector<EngineTable>& tables() { return tabellen_; }
    // True when the last table is a 3-D one: both theta and phi vary.
    bool letzteRaeumlich() const;
    void letzteZeileVerwerfen();

private:
    bool tableRow(std::string_view line);

    std::vector<EngineTable> tabellen_;
    std::optional<double> mhz_;
    int unbenannt_ = 0;  // lines so far that named no frequency
    std::optional<bool> boden_;
    bool inTabelle_ = false;
    bool normiert_ = false;
    std::optional<Polarisation> komponente_;
};

// True when the line is the header line of a listing's table: NEC81 puts two
// blanks between the words, the free NEC-2 engine three.
bool istNec81Kopf(std::string_view line);
bool isEngineHeader(std::string_view line);
