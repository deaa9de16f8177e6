#include "CursorReadout.h"

#include "Bearing.h"
#include "CartesianGeometry.h"
#include "NumberText.h"
#include "PolarGeometry.h"

#include <QCoreApplication>

#include <cmath>

namespace {

constexpr float deepestLevel = 100;  // the centre itself has no finite level

struct Polar {
    float w;  // degrees, above 0 and at most 360
    float a;  // dB below the 0 dB circle
};

// Below the maximum at a share of the 0 dB ring, on a scale other than dB.
float levelBelow(const LevelScale& skala, double anteil)
{
    const float a = float(-scaleLevel(skala, anteil));
    return a <= deepestLevel ? a : deepestLevel;
}

Polar polarReading(float x, float y, float radius, float width, float height, const LevelScale& skala)
{
    const bool centred = radius == polar::radiusZentriert;
    const float cy = height / 2;
    const float cx = centred ? width / 2 : float(width / 2 - polar::versatz);
    const float dx = x - cx;
    const float dy = cy - y;

    float w;
    float d;
    if (dx == 0) {
        // No quotient straight above or below the centre: the angle is known.
        w = dy > 0 ? 90 : dy < 0 ? 270 : 0;
        d = std::fabs(dy);
    } else {
        w = float(std::atan(double(dy) / dx) * 180 / polar::pi);
        if (dx <= 0)
            w = float(w + 180.0);
        if (dx >= 0 && dy <= 0)
            w = float(w + 360.0);
        d = float(dx / std::cos(w * polar::pi / 180));
        if (!(d > 0 && std::isfinite(d)))  // a cosine lost to rounding far off the canvas
            d = float(std::hypot(dx, dy));
    }

    if (d > polar::radiusZentriert && radius == polar::radiusZentriert)
        d = polar::radiusZentriert;
    if (d > polar::radiusVersetzt && radius == polar::radiusVersetzt)
        d = polar::radiusVersetzt;
    const double nullDb = centred ? polar::radiusZentriert : polar::radiusVersetzt;
    if (skala.art != LevelScale::Art::dB)
        return {w, levelBelow(skala, d / nullDb)};
    float a = d > 0 ? float(20 * std::log(nullDb / d) / std::log(10.0)) : deepestLevel;
    if (a > deepestLevel)
        a = deepestLevel;
    return {w, a};
}

float cartesianAngle(float x, ReadoutScale scale, bool kompass)
{
    float u = float(x - double(kart::nullGradX));
    if (scale == ReadoutScale::CartesianHV) {
        u = float(x - double(kart::nullGradXH));
        if (u > kart::versatzV) {
            // The V panel keeps its elevation.
            u = float(u - double(kart::versatzV));
            kompass = false;
        }
    }
    const float w = float(u * kart::gradProPixel);
    return kompass ? float(bearingOnAxis(w)) : w;
}

}  // namespace

CursorReading cursorReading(float x, float y, ReadoutScale scale, float radius, float width, float height)
{
    return cursorReading(x, y, scale, radius, width, height, ReadoutView{});
}

CursorReading cursorReading(float x, float y, ReadoutScale scale, float radius, float width, float height,
                            const ReadoutView& ansicht)
{
    float w;
    float a;
    // In the cartesian H + V view, the V panel lies right of the H panel.
    const bool rechts = scale == ReadoutScale::CartesianHV && float(x - double(kart::nullGradXH)) > kart::versatzV;
    if (scale == ReadoutScale::Polar) {
        const Polar p = polarReading(x, y, radius, width, height, ansicht.skala);
        w = ansicht.kompass ? float(bearingOnScreen(p.w)) : p.w;
        a = p.a;
    } else if (ansicht.skala.art != LevelScale::Art::dB) {
        w = cartesianAngle(x, scale, ansicht.kompass);
        a = levelBelow(ansicht.skala, (kart::achseY - double(y)) / (kart::achseY - kart::nullDbY));
    } else {
        w = cartesianAngle(x, scale, ansicht.kompass);
        a = float((y - double(kart::nullDbY)) / kart::pixelProDb);
        if (a > 40)
            a = 40;
    }
    return {float(std::floor(w)), float(std::floor(-a * 10.0) / 10), rechts};
}

QString angleText(float angle) { return QString::fromStdString(numberText(angle)) + QStringLiteral("° "); }

QString levelText(float level) { return QString::fromStdString(numberText(level)) + QStringLiteral("dB"); }

QString axialRatioText(const Ellipse& e)
{
    switch (e.sinn()) {
    case Drehsinn::Keiner: return {};
    case Drehsinn::Linear: return QCoreApplication::translate("CursorReadout", "linear");
    case Drehsinn::Rechts:
        return QCoreApplication::translate("CursorReadout", "AV%1 dB rechts")
            .arg(QString::fromStdString(numberText(float(std::floor(*e.achsenDb() * 10) / 10))));
    case Drehsinn::Links:
        return QCoreApplication::translate("CursorReadout", "AV%1 dB links")
            .arg(QString::fromStdString(numberText(float(std::floor(*e.achsenDb() * 10) / 10))));
    }
    return {};
}
