#pragma once

#include "BandFigures.h"
#include "FrequencyResponse.h"

#include <QString>

// The band figures as the chart and the window say them in one line:
// "Resonanz 14.272 MHz · SWR-Minimum 1.437 bei 14.262 MHz · 2:1 13.931–14.558 MHz
// (0.627 MHz)", each list in full; empty for a sweep that reaches none.
QString bandText(const BandFigures& b);

// The same of each ground apart where the run has several:
// "Boden 1: SWR-Minimum 1.806 bei 7.000 MHz; Boden 2: …".
QString bandText(const std::vector<GroundBands>& grounds);
