#include "FrequencyResponse.h"

#include "FigureFields.h"
#include "FrequencyFigures.h"
#include "SweepOrder.h"

#include <QStringList>

#include <algorithm>

namespace {

const char* const columns[] = {"impedance_r_ohm", "impedance_x_ohm", "swr", "max_dbi", "max_dbd", "fb_db",
                               "fr_db", "takeoff_deg", "azimuth_deg", "beamwidth_h_deg", "beamwidth_v_deg",
                               "source_tag", "source_segment"};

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
    // The environment only for a listing that runs a frequency over several.
    const bool grounds = std::any_of(points.begin(), points.end(),
                                     [](const ResponsePoint& p) { return p.figures.ground.has_value(); });
    if (grounds)
        header << QStringLiteral("ground");
    QString csv = header.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const ResponsePoint& p : points) {
        QStringList row{figureText(p.mhz, 3)};
        for (const char* name : columns)
            row << figureField(name).text(p.figures);
        if (axialRatio)
            row << figureField("axial_ratio_db").text(p.figures);
        if (grounds)
            row << figureField("ground").text(p.figures);
        csv += row.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return csv.toStdString();
}

std::vector<BandSample> bandSamples(const std::vector<ResponsePoint>& points)
{
    std::vector<BandSample> samples;
    for (const ResponsePoint& p : points) {
        if (!p.mhz)
            continue;
        BandSample s{*p.mhz, {}};
        if (p.figures.impedanceR && p.figures.impedanceX)
            s.z = FeedImpedance{*p.figures.impedanceR, *p.figures.impedanceX};
        samples.push_back(s);
    }
    std::stable_sort(samples.begin(), samples.end(),
                     [](const BandSample& a, const BandSample& b) { return a.mhz < b.mhz; });
    return samples;
}

std::vector<GroundPoints> pointsByGround(const std::vector<ResponsePoint>& points)
{
    std::vector<GroundPoints> all;
    for (const ResponsePoint& p : points) {
        const std::optional<int> g = p.figures.ground ? std::optional<int>(int(*p.figures.ground)) : std::nullopt;
        auto at = std::find_if(all.begin(), all.end(), [&](const GroundPoints& e) { return e.ground == g; });
        if (at == all.end())
            at = all.insert(all.end(), GroundPoints{g, {}});
        at->points.push_back(p);
    }
    return all;
}

std::vector<GroundBands> groundBands(const std::vector<ResponsePoint>& points, double z0)
{
    std::vector<GroundBands> all;
    for (const GroundPoints& g : pointsByGround(points))
        all.push_back({g.ground, bandFigures(bandSamples(g.points), z0)});
    if (all.empty())
        all.push_back({std::nullopt, bandFigures({}, z0)});
    return all;
}

OnePort responsePort(const std::vector<ResponsePoint>& points, double z0, int* leftOut)
{
    OnePort port;
    port.z0 = z0;
    int without = 0;
    for (const BandSample& s : bandSamples(points)) {
        if (s.z)
            port.points.push_back({s.mhz, *s.z});
        else
            ++without;
    }
    if (leftOut)
        *leftOut = without;
    return port;
}
