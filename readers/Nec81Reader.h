#pragma once

#include "PatternRun.h"
#include "PatternStore.h"
#include "ReadLines.h"

// A NEC81 file read as it has always been read, into a pattern of its own: two
// sweeps told apart by the angle falling back (or the 90° mark of a listing).
ReadStatus readNec81(Muster muster, ReadLines& zeilen, bool listing, PatternRun& run);
