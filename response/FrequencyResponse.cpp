#include "FrequencyResponse.h"

#include "FigureFields.h"
#include "FrequencyFigures.h"
#include "SweepOrder.h"

#include <QStringList>

namespace {

const char* const columns[] = {"impedance_r_ohm", "impedance_x_ohm", "swr", "max_dbi", "max_dbd", "fb_db",
                               "fr_db", "takeoff_deg", "azimuth_deg", "beamwidth_h_deg", "beamwidth_v_deg"};

}  // namespace

std::vector<ResponsePoint> frequencyResponse(const PatternRun& run, double z0)
{
    std::vector<ResponsePoint> points;
    points.reserve(run.frequencies.size());
    for (std::size_t k = 0; k < run.frequencies.size(); ++k) {
        const FrequencyPattern& f = run.frequencies[k];
        points.push_back({int(k), f.name, f.mhz, figuresOfFrequency(f, z0)});
    }
    return points;
}

std::vector<ResponsePoint> sweepResponse(const PatternRun& run, double z0)
{
    std::vector<ResponsePoint> points;
    for (const SweepFrequency& s : sweepOrder(run))
        points.push_back({s.index, s.f->name, s.f->mhz, figuresOfFrequency(*s.f, z0)});
    return points;
}

std::string responseCsv(const std::vector<ResponsePoint>& points, bool axialRatio)
{
    QStringList header{QStringLiteral("frequency_mhz")};
    for (const char* name : columns)
        header << QString::fromLatin1(name);
    if (axialRatio)
        header << QStringLiteral("axial_ratio_db");
    QString csv = header.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const ResponsePoint& p : points) {
        QStringList row{figureText(p.mhz, 3)};
        for (const char* name : columns)
            row << figureField(name).text(p.figures);
        if (axialRatio)
            row << figureField("axial_ratio_db").text(p.figures);
        csv += row.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return csv.toStdString();
}
