#include "SweepOutput.h"

#include "FileNameBytes.h"
#include "FrequencyResponse.h"
#include "PictureWriter.h"
#include "ResponseChart.h"
#include "SmithChart.h"
#include "SweepTouchstone.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>

bool saveSweep(const PatternRun& run, const QString& pfad, const QString& bild, const QString& format, double z0,
               const SweepExtras& extras)
{
    std::vector<ResponsePoint> points = sweepResponse(run, z0);
    // The ellipse is there where the field columns were read: with --polarisation.
    const bool ellipsen = std::any_of(run.frequencies.begin(), run.frequencies.end(),
                                      [](const FrequencyPattern& f) { return f.ellipsen != nullptr; });
    const QString name = nameForDisplay(QFileInfo(pfad).fileName());
    if (format == QLatin1String("csv"))
        return saveText(responseCsv(points, ellipsen), bild);
    if (format == QLatin1String("s1p"))
        return saveText(sweepTouchstone(points, name, z0), bild);
    const QSize size(ResponseChart::defaultWidth, ResponseChart::defaultHeight);
    if (extras.smith) {
        SmithChart smith(std::move(points), name, z0);
        if (extras.measured)
            smith.setMeasured(*extras.measured, extras.measuredName);
        return savePicture(smith.image(size), [&](QPainter& painter) { smith.paint(painter, size); }, bild, format);
    }
    ResponseChart chart(std::move(points), name);
    if (extras.measured)
        chart.setMeasured(*extras.measured, extras.measuredName, z0);
    return savePicture(chart.image(size), [&](QPainter& painter) { chart.paint(painter, size); }, bild, format);
}
