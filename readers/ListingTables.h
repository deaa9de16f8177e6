#pragma once

#include "EngineTable.h"
#include "ListingState.h"
#include "Polarisation.h"

#include <optional>

#include <string_view>
#include <vector>

// Finds the pattern tables of an engine listing, fed one line at a time from
// the start of the file. A table starts after the header line of the
// engine's dialect (not the one of a NORMALIZED GAIN table), takes every
// following line whose first five fields are numbers (theta, phi, two gains,
// TOTAL; MININEC's zenith and azimuth angles are theta and phi) and ends at
// the first line that is not such a row. It is tagged with the frequency and
// the environment the listing last named (ListingState); a table where no
// frequency is in force is numbered.
class ListingTables {
public:
    // Rows then carry that component's gain and their ellipse (FieldColumns.h).
    void mitKomponente(Polarisation p) { komponente_ = p; }
    // A row of the open table: kept, true. Most lines of a large run are rows.
    bool row(std::string_view line);
    // Any other line; it may start a table.
    void zeile(std::string_view line, ListingState& state);
    // The file ends here, whole (at a closing ^Z): so does its last table.
    void schliessen() { inTabelle_ = false; }
    // False when the file ended inside a table: it was cut off.
    bool abgeschlossen() const { return !inTabelle_; }
    std::vector<EngineTable>& tables() { return tabellen_; }
    // True when the last table is a 3-D one: both theta and phi vary.
    bool letzteRaeumlich() const;
    void letzteZeileVerwerfen();

private:
    std::vector<EngineTable> tabellen_;
    bool inTabelle_ = false;
    bool kommas_ = false;
    bool normiert_ = false;
    std::optional<Polarisation> komponente_;
};

// True when the line is the header line of a lone NEC81 table: two blanks
// between the words, where nec2c and nec2++ put three.
bool istNec81Kopf(std::string_view line);
// The header of a table of the dialect.
bool isTableHeader(std::string_view line, const Dialect& dialect);
