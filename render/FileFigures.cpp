#include "FileFigures.h"

#include "FiguresWriter.h"
#include "FrequencyFigures.h"
#include "PatternFile.h"
#include "RenderFiles.h"

#include <vector>

namespace {

FiguresFormat formatOf(const QString& name)
{
    if (name == QLatin1String("csv"))
        return FiguresFormat::Csv;
    if (name == QLatin1String("json"))
        return FiguresFormat::Json;
    return FiguresFormat::Text;
}

// One record per frequency of the file; empty with error set when it cannot be read.
std::vector<FigureRecord> recordsOf(const QString& pfad, LoadError& error)
{
    PatternRun run;
    error = loadRun(pfad, run);
    if (error != LoadError::None)
        return {};
    std::vector<FigureRecord> records;
    for (const FrequencyPattern& f : run.frequencies) {
        records.push_back({pfad, f.mhz, f.hasH, f.hasV, figuresOfFrequency(f)});
    }
    return records;
}

}  // namespace

int printFigures(const RenderOptions& options, QTextStream& out, QTextStream& err, QStringList& unread)
{
    FiguresWriter writer(formatOf(options.figuresFormat), out);
    int result = renderedAll;
    for (const QString& pfad : options.files) {
        LoadError error = LoadError::None;
        const std::vector<FigureRecord> records = recordsOf(pfad, error);
        if (error != LoadError::None) {
            err << loadErrorText(error, pfad) << Qt::endl;
            unread << pfad;
            result = renderFailed;
        }
        for (const FigureRecord& r : records)
            writer.write(r);
    }
    writer.finish();
    return result;
}
