#include "FileFigures.h"

#include "FrequencyFigures.h"
#include "SweepOrder.h"

std::vector<FigureRecord> recordsOf(const QString& pfad, const PatternRun& run, double z0, NorthAxis north)
{
    std::vector<FigureRecord> records;
    for (const SweepFrequency& s : sweepOrder(run))
        records.push_back({pfad, s.f->mhz, s.f->hasH, s.f->hasV, figuresOfFrequency(*s.f, z0, north)});
    return records;
}
