#include "Diagram.h"

#include "Canvas.h"
#include "Palette.h"
#include "PolarGeometry.h"
#include "Raster.h"

#include <cmath>

namespace {

struct Pixel {
    long x, y;
};

Pixel polarPunkt(const PatternStore& s, float winkel, float gewinn, float maximum)
{
    const float g = gewinn - maximum;
    const float r = static_cast<float>(polar::pegelRadius(s.Radius, g));
    const double a = polar::bogen(winkel);
    const long x = raster::pixel(std::cos(a) * r + s.MitteX);
    const long yd = raster::pixel(std::sin(a) * r + s.MitteY);
    const long y = raster::pixel(s.MitteY - (double(yd) - s.MitteY));
    return {x, y};
}

}  // namespace

void Diagram::polarTrace(const Sweep& winkelH, const Sweep& gewinnH, const Sweep& winkelV, const Sweep& gewinnV,
                         float maximum, int farbeH, int farbeV)
{
    const bool h = gesetzt(Mark::Horizontal) || gesetzt(Mark::HV);
    const bool v = gesetzt(Mark::vertikal) || gesetzt(Mark::HV);
    Pixel vorH = polarPunkt(store_, winkelH[0], gewinnH[0], maximum);
    Pixel vorV = polarPunkt(store_, winkelV[0], gewinnV[0], maximum);
    for (int i = 0; i < 360; ++i) {
        if (h) {
            const Pixel p = polarPunkt(store_, winkelH[i + 1], gewinnH[i + 1], maximum);
            canvas_.setPenWidth(2);
            canvas_.line(vorH.x, vorH.y, p.x, p.y, qbColor(farbeH));
            vorH = p;
        }
        if (v) {
            const Pixel p = polarPunkt(store_, winkelV[i + 1], gewinnV[i + 1], maximum);
            canvas_.setPenWidth(2);
            canvas_.line(vorV.x, vorV.y, p.x, p.y, qbColor(farbeV));
            vorV = p;
        }
        canvas_.setPenWidth(1);
    }
}

void Diagram::PolarKurven()
{
    polarTrace(store_.WinkelH, store_.GewinnH, store_.WinkelV, store_.GewinnV, store_.MaxGewinn, 1, 4);
    DiagrammTexte();
}

void Diagram::PolarVergleich()
{
    polarTrace(store_.VglWinkelH, store_.VglGewinnH, store_.VglWinkelV, store_.VglGewinnV, store_.vglMaxGewinn(),
               2, 10);
    VergleichTexte();
}
