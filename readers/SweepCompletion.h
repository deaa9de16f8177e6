#pragma once

#include "PatternStore.h"

// Completes a half pattern (0..180 degrees) to 361 points: angles shifted by
// 180 degrees, gains mirrored about 180 degrees.
void DiagrammErgaenzen(PatternStore& store);
void VergleichErgaenzen(PatternStore& store);
