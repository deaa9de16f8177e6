#include "FileFigures.h"

#include "Swr.h"

namespace {

FigureRecord recordOf(const QString& pfad, const FrequencyPattern& f, double z0)
{
    FigureCuts cuts;
    if (f.hasH)
        cuts.h = f.GewinnH;
    if (f.hasV)
        cuts.v = f.GewinnV;
    cuts.overGround = f.overGround;
    Figures figures = figuresOf(cuts);
    setImpedanceFigures(figures, f.impedance, z0);
    return {pfad, f.mhz, f.hasH, f.hasV, figures};
}

}  // namespace

std::vector<FigureRecord> recordsOf(const QString& pfad, const PatternRun& run, double z0)
{
    std::vector<FigureRecord> records;
    records.reserve(run.frequencies.size());
    for (const FrequencyPattern& f : run.frequencies)
        records.push_back(recordOf(pfad, f, z0));
    return records;
}
