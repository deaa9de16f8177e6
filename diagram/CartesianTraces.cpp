#include "Diagram.h"

#include "Bearing.h"
#include "Drawing.h"
#include "CartesianGeometry.h"
#include "Palette.h"

#include <cmath>

namespace {

struct Point {
    std::int16_t x, y;
};
// No value: a point whose pixel does not fit 16 bits; segments to it are left out.
using MaybePoint = std::optional<Point>;

// Limits y at the angle axis and holds it as a 32-bit float before rounding.
// A gain far above the maximum has no 16-bit row; it is dropped before the
// float conversion could overflow.
std::optional<std::int16_t> heldRow(double y)
{
    if (std::isnan(y) || y < -65536)
        return std::nullopt;
    if (y > kart::achseY)
        y = kart::achseY;
    return kart::pixel16(static_cast<float>(y));
}

std::optional<std::int16_t> mainRow(float maximum, float gewinn)
{
    return heldRow(kart::nullDbY + (double(maximum) - double(gewinn)) * kart::pixelProDb);
}

std::optional<std::int16_t> comparisonRow(float maximum, float gewinn)
{
    return heldRow(float(kart::nullDbY) + (maximum - gewinn) * float(kart::pixelProDb));
}

using RowOf = std::optional<std::int16_t> (*)(float, float);

// An H cut on a compass axis: its bearings with the given axis north, on the
// whole axis (-180 to 180) or on the half panel of H + V (0 to 180).
struct CompassAxis {
    NorthAxis norden;
    bool halb;
};

struct TracedSweep {
    const Sweep& winkel;
    const Sweep& gewinn;
    float maximum;
    RowOf y;  // on the dB scale
    const LevelScale& skala;
    std::optional<CompassAxis> kompass = std::nullopt;  // none: NEC's phi, as the design draws it
};

std::optional<std::int16_t> rowOf(const TracedSweep& e, int i)
{
    if (e.skala.art == LevelScale::Art::dB)
        return e.y(e.maximum, e.gewinn[i]);
    return heldRow(kart::levelRow(e.skala, double(e.gewinn[i]) - double(e.maximum)));
}

// The column of point i on the axis through x0; none off a half panel.
std::optional<double> column(const TracedSweep& e, int x0, int i)
{
    if (!e.kompass) {
        double x = x0 + e.winkel[i] * kart::pixelProGrad;
        if (i > 180)
            x -= kart::halbeBreite;
        return x;
    }
    const double achse = axisBearing(compassBearing(e.winkel[i], e.kompass->norden));
    if (e.kompass->halb && achse < 0)
        return std::nullopt;
    return x0 + achse * kart::pixelProGrad;
}

MaybePoint pointAt(const TracedSweep& e, int x0, int i)
{
    const std::optional<double> x = column(e, x0, i);
    if (!x)
        return std::nullopt;
    const auto px = kart::pixel16(*x);
    const auto py = rowOf(e, i);
    if (!px || !py)
        return std::nullopt;
    return Point{*px, *py};
}

// Whether the trace leaves one edge of the axis between two points and goes on
// from the other: NEC's phi past 180 at index 181; a bearing across 180 (south)
// where the two lie more than half the axis apart.
bool wraps(const TracedSweep& e, int i, const Point& vor, const Point& p)
{
    if (!e.kompass)
        return i == 181;
    return std::abs(p.x - vor.x) > kart::halbeBreite / 2;
}

// The last index a trace joins: a compass axis takes every bearing from the
// whole cut, the design's half panel phi 0 to 180 alone.
int lastIndex(const TracedSweep& e, int letzter) { return e.kompass ? 360 : letzter; }

// Joins the points 0 to letzter in index order. Where the trace wraps, it goes
// on from the other edge: the pen jumps there.
void trace(Drawing& canvas, const TracedSweep& e, int x0, int letzter, QRgb farbe)
{
    MaybePoint vor = pointAt(e, x0, 0);
    for (int i = 0; i <= lastIndex(e, letzter); ++i) {
        const MaybePoint p = pointAt(e, x0, i);
        if (vor && p && wraps(e, i, *vor, *p))
            vor->x = p->x;
        if (vor && p)
            canvas.line(vor->x, vor->y, p->x, p->y, farbe);
        vor = p;
    }
}

const QRgb vergleichsfarbe = rgbNumber(65280);

// The H cut's axis in the view: compass bearings or, with none, NEC's phi.
std::optional<CompassAxis> hAxis(const ViewState& v, bool halb)
{
    if (v.Winkel.peilung != Peilung::Kompass)
        return std::nullopt;
    return CompassAxis{v.Winkel.norden, halb};
}

// As trace(), in a style: the pen lifted where a point has no pixel.
void styledTrace(StyledLine& line, const TracedSweep& e, int x0, int letzter)
{
    MaybePoint vor;
    for (int i = 0; i <= lastIndex(e, letzter); ++i) {
        const MaybePoint p = pointAt(e, x0, i);
        if (p && vor) {
            if (wraps(e, i, *vor, *p))
                line.moveTo(p->x, vor->y);
            line.lineTo(p->x, p->y);
        } else if (p) {
            line.moveTo(p->x, p->y);
        }
        vor = p;
    }
}

}  // namespace

void Diagram::KartKurve(const QString& ebene)
{
    if (ebene == QLatin1String("H") && store_.HatH) {
        canvas_.setPenWidth(2);
        trace(canvas_, {store_.WinkelH, store_.GewinnH, store_.MaxGewinn, mainRow, view_.Skala, hAxis(view_, false)},
              kart::nullGradX, 360, qbColor(1));
    }
    if (ebene == QLatin1String("V") && store_.HatV) {
        canvas_.setPenWidth(2);
        trace(canvas_, {store_.WinkelV, store_.GewinnV, store_.MaxGewinn, mainRow, view_.Skala}, kart::nullGradX, 360,
             qbColor(4));
    }
    DiagrammTexte();
    canvas_.setPenWidth(1);
}

void Diagram::KartKurvenHV()
{
    canvas_.setPenWidth(2);
    if (store_.HatH)
        trace(canvas_, {store_.WinkelH, store_.GewinnH, store_.MaxGewinn, mainRow, view_.Skala, hAxis(view_, true)},
              kart::nullGradXH, 180, qbColor(1));
    canvas_.setPenWidth(2);
    if (store_.HatV)
        trace(canvas_, {store_.WinkelV, store_.GewinnV, store_.MaxGewinn, mainRow, view_.Skala}, kart::nullGradXH + kart::versatzV, 180,
         qbColor(4));
    DiagrammTexte();
    canvas_.setPenWidth(1);
}

void Diagram::KartVergleich(const QString& ebene)
{
    const float maximum = store_.vglMaxGewinn();
    if (ebene == QLatin1String("H") && store_.VglHatH)
        trace(canvas_, {store_.VglWinkelH, store_.VglGewinnH, maximum, comparisonRow, view_.Skala, hAxis(view_, false)},
              kart::nullGradX, 360, vergleichsfarbe);
    if (ebene == QLatin1String("V") && store_.VglHatV)
        trace(canvas_, {store_.VglWinkelV, store_.VglGewinnV, maximum, comparisonRow, view_.Skala}, kart::nullGradX, 360,
             vergleichsfarbe);
    VergleichTexte();
}

void Diagram::KartVergleichHV()
{
    const float maximum = store_.vglMaxGewinn();
    if (store_.VglHatH)
        trace(canvas_, {store_.VglWinkelH, store_.VglGewinnH, maximum, comparisonRow, view_.Skala, hAxis(view_, true)},
              kart::nullGradXH, 180, vergleichsfarbe);
    if (store_.VglHatV)
        trace(canvas_, {store_.VglWinkelV, store_.VglGewinnV, maximum, comparisonRow, view_.Skala}, kart::nullGradXH + kart::versatzV,
         180, vergleichsfarbe);
    VergleichTexte();
}

void Diagram::KartUeberlagerung(const OverlayTrace& t, const OverlayStyle& style)
{
    StyledLine line(canvas_, style);
    const auto panel = [&](bool has, const Sweep& winkel, const Sweep& gewinn, int x0, int letzter,
                           std::optional<CompassAxis> achse) {
        if (has)
            styledTrace(line, {winkel, gewinn, t.bezug, mainRow, view_.Skala, achse}, x0, letzter);
    };
    if (view_.HV) {
        panel(t.hasH, t.winkelH, t.gewinnH, kart::nullGradXH, 180, hAxis(view_, true));
        panel(t.hasV, t.winkelV, t.gewinnV, kart::nullGradXH + kart::versatzV, 180, std::nullopt);
    }
    if (view_.Horizontal)
        panel(t.hasH, t.winkelH, t.gewinnH, kart::nullGradX, 360, hAxis(view_, false));
    if (view_.vertikal)
        panel(t.hasV, t.winkelV, t.gewinnV, kart::nullGradX, 360, std::nullopt);
}
