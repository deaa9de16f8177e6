#include "SweepOutput.h"

#include "FileNameBytes.h"
#include "FrequencyResponse.h"
#include "PictureWriter.h"
#include "ResponseChart.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>

bool saveSweep(const PatternRun& run, const QString& pfad, const QString& bild, const QString& format, double z0)
{
    std::vector<ResponsePoint> points = sweepResponse(run, z0);
    // The ellipse is there where the field columns were read: with --polarisation.
    const bool ellipsen = std::any_of(run.frequencies.begin(), run.frequencies.end(),
                                      [](const FrequencyPattern& f) { return f.ellipsen != nullptr; });
    if (format == QLatin1String("csv"))
        return saveText(responseCsv(points, ellipsen), bild);
    const ResponseChart chart(std::move(points), nameForDisplay(QFileInfo(pfad).fileName()));
    const QSize size(ResponseChart::defaultWidth, ResponseChart::defaultHeight);
    return savePicture(chart.image(size), [&](QPainter& painter) { chart.paint(painter, size); }, bild, format);
}
