#include "FileFigures.h"

#include "FiguresWriter.h"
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
    PatternStore store;
    error = hauptmusterLaden(store, pfad);
    if (error != LoadError::None)
        return {};
    FigureRecord r{pfad, std::nullopt, true, true, {}};
    r.figures = figuresOf(FigureCuts{store.GewinnH, store.GewinnV, store.Bodenflag != 0});
    return {r};
}

}  // namespace

int printFigures(const RenderOptions& options, QTextStream& out, QTextStream& err)
{
    FiguresWriter writer(formatOf(options.figuresFormat), out);
    int result = renderedAll;
    for (const QString& pfad : options.files) {
        LoadError error = LoadError::None;
        const std::vector<FigureRecord> records = recordsOf(pfad, error);
        if (error != LoadError::None) {
            err << ladefehlerText(error, pfad) << Qt::endl;
            result = renderFailed;
        }
        for (const FigureRecord& r : records)
            writer.write(r);
    }
    writer.finish();
    return result;
}
