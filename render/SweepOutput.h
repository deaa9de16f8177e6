#pragma once

#include "OnePort.h"
#include "PatternRun.h"

#include <QString>

// What a frequency response is drawn with besides its run.
struct SweepExtras {
    const OnePort* measured = nullptr;  // laid over the run's SWR, R and X
    QString measuredName;
    bool smith = false;  // the Smith chart in place of the curves over frequency
};

// Saves the frequency response of the run read from pfad to bild: the table as
// CSV for "csv", S11 as Touchstone for "s1p", else the chart as a picture of
// that format; the SWR against z0. False when the file cannot be written; what
// was there stays.
bool saveSweep(const PatternRun& run, const QString& pfad, const QString& bild, const QString& format, double z0,
               const SweepExtras& extras = {});
