#pragma once

#include "CompassBearing.h"
#include "FiguresWriter.h"
#include "PatternRun.h"

#include <QString>

#include <vector>

// The figures of a run read from pfad: one record per frequency, in the
// order the file gives them, the SWR against z0 ohms, bearings with north along
// that model axis; a frequency with an impedance but no pattern among them by
// frequency, its pattern fields empty.
std::vector<FigureRecord> recordsOf(const QString& pfad, const PatternRun& run, double z0, NorthAxis north);
