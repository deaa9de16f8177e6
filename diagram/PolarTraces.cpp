#include "Diagram.h"

#include "Drawing.h"
#include "LevelScale.h"
#include "Palette.h"
#include "PolarGeometry.h"
#include "Raster.h"

#include <array>
#include <tuple>
#include <cmath>

namespace {

struct Pixel {
    long x, y;
};

// cos and sin of the whole degrees 0 to 360, which nearly every pattern file
// holds; computed as for any other angle, so the pixels are the same.
struct Winkeltafel {
    double cos[361];
    double sin[361];
    Winkeltafel()
    {
        for (int grad = 0; grad <= 360; ++grad) {
            const double a = polar::bogen(grad);
            cos[grad] = std::cos(a);
            sin[grad] = std::sin(a);
        }
    }
};

void direction(float winkel, double& c, double& s)
{
    static const Winkeltafel tafel;
    if (winkel >= 0 && winkel <= 360 && winkel == std::floor(winkel)) {
        const int grad = static_cast<int>(winkel);
        c = tafel.cos[grad];
        s = tafel.sin[grad];
        return;
    }
    const double a = polar::bogen(winkel);
    c = std::cos(a);
    s = std::sin(a);
}

Pixel polarPoint(const PatternStore& s, const LevelScale& skala, float winkel, float gewinn, float maximum)
{
    const float g = gewinn - maximum;
    const float r = static_cast<float>(scaleRadius(skala, s.Radius, g));
    double cosA = 0, sinA = 0;
    direction(winkel, cosA, sinA);
    const long x = raster::pixel(cosA * r + s.MitteX);
    const long yd = raster::pixel(sinA * r + s.MitteY);
    const long y = raster::pixel(s.MitteY - (double(yd) - s.MitteY));
    return {x, y};
}

}  // namespace

void Diagram::polarTrace(const Sweep& winkelH, const Sweep& gewinnH, const Sweep& winkelV, const Sweep& gewinnV,
                         float maximum, int farbeH, int farbeV, bool hasH, bool hasV)
{
    // A sweep the file does not hold is not drawn.
    const bool h = (view_.Horizontal || view_.HV) && hasH;
    const bool v = (view_.vertikal || view_.HV) && hasV;
    // Only the H cut turns with the compass; the V cut keeps its elevation.
    const float drehungH = screenTurn(view_.Winkel);
    // All points first: independent of each other, they compute far faster in
    // one run than between the line calls. The segments are drawn in the same
    // order as ever, H and V taking turns.
    std::array<Pixel, 361> punkteH, punkteV;
    for (int i = 0; i <= 360; ++i) {
        if (h || i == 0)
            punkteH[i] = polarPoint(store_, view_.Skala, winkelH[i] + drehungH, gewinnH[i], maximum);
        if (v || i == 0)
            punkteV[i] = polarPoint(store_, view_.Skala, winkelV[i], gewinnV[i], maximum);
    }
    for (int i = 0; i < 360; ++i) {
        if (h) {
            canvas_.setPenWidth(2);
            canvas_.line(punkteH[i].x, punkteH[i].y, punkteH[i + 1].x, punkteH[i + 1].y, qbColor(farbeH));
        }
        if (v) {
            canvas_.setPenWidth(2);
            canvas_.line(punkteV[i].x, punkteV[i].y, punkteV[i + 1].x, punkteV[i + 1].y, qbColor(farbeV));
        }
        canvas_.setPenWidth(1);
    }
}

void Diagram::PolarKurven()
{
    polarTrace(store_.WinkelH, store_.GewinnH, store_.WinkelV, store_.GewinnV, store_.MaxGewinn, 1, 4, store_.HatH,
               store_.HatV);
    DiagrammTexte();
}

void Diagram::PolarVergleich()
{
    polarTrace(store_.VglWinkelH, store_.VglGewinnH, store_.VglWinkelV, store_.VglGewinnV, store_.vglMaxGewinn(),
               2, 10, store_.VglHatH, store_.VglHatV);
    VergleichTexte();
}

void Diagram::PolarUeberlagerung(const OverlayTrace& t, const OverlayStyle& style)
{
    const bool h = (view_.Horizontal || view_.HV) && t.hasH;
    const bool v = (view_.vertikal || view_.HV) && t.hasV;
    const float drehungH = screenTurn(view_.Winkel);
    const std::tuple<bool, const Sweep*, const Sweep*, float> sweeps[] = {{h, &t.winkelH, &t.gewinnH, drehungH},
                                                                           {v, &t.winkelV, &t.gewinnV, 0.0f}};
    for (const auto& [shown, winkel, gewinn, drehung] : sweeps) {
        if (!shown)
            continue;
        StyledLine line(canvas_, style);
        const Pixel start = polarPoint(store_, view_.Skala, (*winkel)[0] + drehung, (*gewinn)[0], t.bezug);
        line.moveTo(double(start.x), double(start.y));
        for (int i = 1; i <= 360; ++i) {
            const Pixel p = polarPoint(store_, view_.Skala, (*winkel)[i] + drehung, (*gewinn)[i], t.bezug);
            line.lineTo(double(p.x), double(p.y));
        }
    }
}
