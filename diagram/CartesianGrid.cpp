#include "Diagram.h"

#include "Drawing.h"
#include "CartesianGeometry.h"
#include "Palette.h"

namespace {

const QRgb schwarz = qbColor(0);
const QRgb grau = qbColor(8);

// A black arrowhead as three lines: tip, first and second corner, back to the tip.
void arrow(Drawing& c, int spitzeX, int spitzeY, int ax, int ay, int bx, int by)
{
    c.line(spitzeX, spitzeY, ax, ay, schwarz);
    c.line(ax, ay, bx, by, schwarz);
    c.line(bx, by, spitzeX, spitzeY, schwarz);
}

// The angle-0 axis with its arrowhead at x, from y 385 up to y 40.
void zeroAxis(Drawing& c, int x)
{
    // Begins 5 pixels below the angle axis at 380 and ends 20 above the 0 dB row at 60.
    c.line(x, 385, x, 40, schwarz);
    arrow(c, x, 40, x - 3, 50, x + 3, 50);
}

}  // namespace

void Diagram::KartGitter(const QString&)
{
    const int x0 = kart::nullGradX;
    zeroAxis(canvas_, x0);
    for (const int y : kart::gridRows(view_.Skala)) {
        canvas_.line(x0 - 3, y, x0 + 3, y, schwarz);
        for (int d = 0; d <= 240; d += 5) {
            canvas_.point(x0 + d, y, grau);
            canvas_.point(x0 - d, y, grau);
        }
    }
    canvas_.line(x0, 380, 525, 380, schwarz);
    arrow(canvas_, 525, 380, 515, 383, 515, 377);
    canvas_.line(x0, 380, 5, 380, schwarz);
    arrow(canvas_, 5, 380, 15, 383, 15, 377);
    for (int k = 30; k <= 240; k += 30) {
        canvas_.line(x0 + k, 377, x0 + k, 384, schwarz);
        canvas_.line(x0 - k, 377, x0 - k, 384, schwarz);
        for (int d = 0; d <= 320; d += 5) {
            canvas_.point(x0 + k, 60 + d, grau);
            canvas_.point(x0 - k, 60 + d, grau);
        }
    }
}

void Diagram::KartGitterHalb(std::int16_t versatz)
{
    const int p = versatz;
    zeroAxis(canvas_, kart::nullGradXH + p);
    for (const int y : kart::gridRows(view_.Skala)) {
        canvas_.line(17 + p, y, 23 + p, y, schwarz);
        for (int d = 0; d <= 230; d += 5)
            canvas_.point(25 + p + d, y, grau);
    }
    canvas_.line(15 + p, 380, 270 + p, 380, schwarz);
    arrow(canvas_, 270 + p, 380, 260 + p, 383, 260 + p, 377);
    for (int k = 30; k <= 240; k += 30) {
        canvas_.line(20 + p + k, 377, 20 + p + k, 384, schwarz);
        for (int d = 0; d <= 320; d += 5)
            canvas_.point(20 + p + k, 60 + d, grau);
    }
}
