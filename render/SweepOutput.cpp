#include "SweepOutput.h"

#include "FileNameBytes.h"
#include "FixedText.h"
#include "FrequencyResponse.h"
#include "PictureWriter.h"
#include "ResponseChart.h"
#include "SmithChart.h"
#include "TouchstoneWriter.h"

#include <QFileInfo>

namespace {

// The comment lines name what the rows come from; fixed English words, as the CSV's names are.
std::string touchstoneOf(const std::vector<ResponsePoint>& points, const QString& name, double z0)
{
    int leftOut = 0;
    const OnePort port = responsePort(points, z0, &leftOut);
    QStringList comments{QStringLiteral("Touchstone 1.1, one port, written by lobara-render"),
                         QStringLiteral("file: %1").arg(name),
                         QStringLiteral("source: the first source of the run"),
                         QStringLiteral("Z0: %1 ohm").arg(QString::fromStdString(fixedText(z0, 2)))};
    if (leftOut > 0)
        comments << QStringLiteral("%1 frequencies without an impedance are left out").arg(leftOut);
    return touchstoneText(port, comments);
}

}  // namespace

bool saveSweep(const PatternRun& run, const QString& pfad, const QString& bild, const QString& format, double z0,
               const SweepExtras& extras)
{
    std::vector<ResponsePoint> points = sweepResponse(run, z0);
    const QString name = nameForDisplay(QFileInfo(pfad).fileName());
    if (format == QLatin1String("csv"))
        return saveText(responseCsv(points), bild);
    if (format == QLatin1String("s1p"))
        return saveText(touchstoneOf(points, name, z0), bild);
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
