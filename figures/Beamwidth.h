#pragma once

#include "PatternStore.h"

// -3 dB beamwidth of both main sweeps in index steps, measured from index 0;
// writes BreiteH and BreiteV (0 when none was found).
void Halbwertsbreite(PatternStore& store);
