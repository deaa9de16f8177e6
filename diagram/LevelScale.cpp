#include "LevelScale.h"

#include "PolarGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double arrlFaktor = 0.89;  // the radius shrinks by this for every 2 dB

}  // namespace

double scaleShare(const LevelScale& s, double pegel)
{
    switch (s.art) {
    case LevelScale::Art::dB:
    case LevelScale::Art::LinearField: return std::pow(10.0, pegel / 20);
    case LevelScale::Art::LinearPower: return std::pow(10.0, pegel / 10);
    case LevelScale::Art::Arrl: return std::pow(arrlFaktor, -pegel / 2);
    case LevelScale::Art::Log: return std::max(0.0, 1 + pegel / s.bereich);
    }
    return 0;
}

double scaleLevel(const LevelScale& s, double anteil)
{
    switch (s.art) {
    case LevelScale::Art::dB:
    case LevelScale::Art::LinearField: return 20 * std::log10(anteil);
    case LevelScale::Art::LinearPower: return 10 * std::log10(anteil);
    case LevelScale::Art::Arrl: return -2 * std::log(anteil) / std::log(arrlFaktor);
    case LevelScale::Art::Log: return (std::max(0.0, anteil) - 1) * s.bereich;
    }
    return 0;
}

double scaleRadius(const LevelScale& s, double radius, double pegel)
{
    if (s.art == LevelScale::Art::dB)
        return polar::levelRadius(radius, pegel);
    return radius * scaleShare(s, pegel);
}

std::vector<int> scaleRings(const LevelScale& s)
{
    switch (s.art) {
    case LevelScale::Art::dB: return {};  // the design's grid is in PolarGrid.cpp and CartesianGeometry.cpp
    case LevelScale::Art::Arrl: return {0, -3, -10, -20, -30};
    case LevelScale::Art::LinearPower: return {0, -1, -3, -6, -10};
    case LevelScale::Art::LinearField: return {0, -3, -6, -10, -20};
    case LevelScale::Art::Log: {
        // Every 10 dB as a rule; a short range gets finer rings, a long one
        // coarser, so that no more than eight carry a label.
        const int schritt = s.bereich < 10 ? 2 : s.bereich < 20 ? 5 : s.bereich <= 80 ? 10 : 20;
        std::vector<int> ringe;
        for (int pegel = 0; pegel > -s.bereich; pegel -= schritt)
            ringe.push_back(pegel);
        return ringe;
    }
    }
    return {};
}

std::optional<LevelScale> scaleNamed(const QString& name)
{
    using Art = LevelScale::Art;
    const struct {
        const char* name;
        Art art;
    } named[] = {{"dB", Art::dB}, {"arrl", Art::Arrl}, {"linear-power", Art::LinearPower},
                 {"linear-field", Art::LinearField}};
    for (const auto& n : named)
        if (name == QLatin1String(n.name))
            return LevelScale{n.art};
    if (!name.startsWith(QLatin1String("log:")))
        return std::nullopt;
    const QString zahl = name.mid(4);
    bool ok = !zahl.isEmpty() && std::all_of(zahl.begin(), zahl.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const int bereich = ok ? zahl.toInt(&ok) : 0;
    if (!ok || bereich < kleinsterLogBereich || bereich > groessterLogBereich)
        return std::nullopt;
    return LevelScale{Art::Log, bereich};
}

QString scaleName(const LevelScale& s)
{
    switch (s.art) {
    case LevelScale::Art::dB: return QStringLiteral("dB");
    case LevelScale::Art::Arrl: return QStringLiteral("arrl");
    case LevelScale::Art::LinearPower: return QStringLiteral("linear-power");
    case LevelScale::Art::LinearField: return QStringLiteral("linear-field");
    case LevelScale::Art::Log: return QStringLiteral("log:%1").arg(s.bereich);
    }
    return {};
}
