#include "FileFigures.h"

#include "FrequencyFigures.h"

std::vector<FigureRecord> recordsOf(const QString& pfad, const PatternRun& run, double z0)
{
    std::vector<FigureRecord> records;
    records.reserve(run.frequencies.size());
    for (const FrequencyPattern& f : run.frequencies)
        records.push_back({pfad, f.mhz, f.hasH, f.hasV, figuresOfFrequency(f, z0)});
    return records;
}
