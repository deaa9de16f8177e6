#include "FileFigures.h"

namespace {

FigureRecord recordOf(const QString& pfad, const FrequencyPattern& f)
{
    FigureCuts cuts;
    if (f.hasH)
        cuts.h = f.GewinnH;
    if (f.hasV)
        cuts.v = f.GewinnV;
    cuts.overGround = f.overGround;
    return {pfad, f.mhz, f.hasH, f.hasV, figuresOf(cuts)};
}

}  // namespace

std::vector<FigureRecord> recordsOf(const QString& pfad, const PatternRun& run)
{
    std::vector<FigureRecord> records;
    records.reserve(run.frequencies.size());
    for (const FrequencyPattern& f : run.frequencies)
        records.push_back(recordOf(pfad, f));
    return records;
}
