#pragma once

#include "EngineTable.h"
#include "Polarisation.h"

#include <optional>
#include <string_view>

// The columns a NEC-2 listing prints after TOTAL: AXIAL RATIO, TILT, the SENSE
// word (blank where the direction has no field), then E(THETA) and E(PHI),
// magnitude and phase each. pos is where TOTAL ends; kommas where commas
// separate the fields as well (nec2++ -c). The Fortran engines' forms (".00",
// "-.81") are numbers too. None where a column is missing, cut off or no
// number; the field may still be one that cannot be split.
std::optional<Feld> fieldColumns(std::string_view line, std::size_t pos, bool kommas = false);

// What a table row keeps of its field columns when a component is asked for:
// its gain becomes the component's (a null where the field cannot give one),
// and its ellipse goes beside it in the table.
void takeComponent(std::string_view line, std::size_t pos, bool kommas, Polarisation p, TableRow& row,
                   EngineTable& table);
