#pragma once

#include "PatternRun.h"

#include <QString>

// Saves the frequency response of the run read from pfad to bild: the table as
// CSV for "csv", else the chart as a picture of that format; the SWR against
// z0. False when the file cannot be written; what was there stays.
bool saveSweep(const PatternRun& run, const QString& pfad, const QString& bild, const QString& format, double z0);
