#include "SweepOutput.h"

#include "FileNameBytes.h"
#include "FrequencyResponse.h"
#include "PictureWriter.h"
#include "ResponseChart.h"
#include "SmithChart.h"
#include "SweepTouchstone.h"

#include <QFileInfo>

bool saveSweep(const PatternRun& run, const QString& pfad, const QString& bild, const QString& format, double z0,
               const SweepExtras& extras)
{
    std::vector<ResponsePoint> points = sweepResponse(run, z0);
    const QString name = nameForDisplay(QFileInfo(pfad).fileName());
    if (format == QLatin1String("csv"))
        return saveText(responseCsv(points), bild);
    if (format == QLatin1String("s1p"))
        return saveText(sweepTouchstone(points, name, z0), bild);
    if (extras.smith) {
        SmithChart smith(std::move(points), name, z0);
        if (extras.measured)
            smith.setMeasured(*extras.measured, extras.measuredName);
        return savePicture(smith.image(), bild, format);
    }
    ResponseChart chart(std::move(points), name);
    if (extras.measured)
        chart.setMeasured(*extras.measured, extras.measuredName, z0);
    return savePicture(chart.image(), bild, format);
}
