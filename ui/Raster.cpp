#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace raster {

namespace {

constexpr long farAway = 1L << 24;  // beyond any canvas, well inside long

void brush(QImage& image, long x, long y, QRgb colour, int penWidth)
{
    for (int dy = 0; dy < penWidth; ++dy)
        for (int dx = 0; dx < penWidth; ++dx)
            point(image, x + dx, y + dy, colour);
}

// Cuts the segment to a box a little larger than the image (Liang-Barsky), so a
// line to a far point costs no more than one across the canvas.
bool clip(double& x1, double& y1, double& x2, double& y2, double w, double h)
{
    const double lo = -8, hiX = w + 8, hiY = h + 8;
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - lo, hiX - x1, y1 - lo, hiY - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}

bool near(double v, double limit) { return v > -limit && v < limit; }

}  // namespace

long pixel(double coordinate)
{
    if (std::isnan(coordinate))
        return farAway;
    coordinate = std::clamp(coordinate, -double(farAway), double(farAway));
    return std::lrint(coordinate);
}

void point(QImage& image, long x, long y, QRgb colour)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    reinterpret_cast<QRgb*>(image.scanLine(int(y)))[x] = colour;
}

void line(QImage& image, double x1, double y1, double x2, double y2, QRgb colour, int penWidth)
{
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2))
        return;
    const double limit = 4096;
    if (!(near(x1, limit) && near(y1, limit) && near(x2, limit) && near(y2, limit))
        && !clip(x1, y1, x2, y2, image.width(), image.height()))
        return;

    long x = pixel(x1), y = pixel(y1);
    const long xe = pixel(x2), ye = pixel(y2);
    const long dx = std::labs(xe - x), dy = -std::labs(ye - y);
    const long sx = x < xe ? 1 : -1, sy = y < ye ? 1 : -1;
    long err = dx + dy;
    for (;;) {
        brush(image, x, y, colour, penWidth);
        if (x == xe && y == ye)
            break;
        const long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void circle(QImage& image, double cx, double cy, long radius, QRgb colour, int penWidth)
{
    if (radius < 0 || std::isnan(cx) || std::isnan(cy) || radius > farAway)
        return;
    // Offsets from the centre run on its lattice: whole or half pixels. Every
    // pixel is found once per quadrant from both axes, so the outline has no gaps
    // and is mirror-symmetric about the centre's row and column.
    const double fx = std::round(2 * (cx - std::floor(cx))) / 2;
    const double fy = std::round(2 * (cy - std::floor(cy))) / 2;
    const double bx = std::floor(cx) + fx, by = std::floor(cy) + fy;
    const double ox = fx == 0.5 ? 0.5 : 0.0, oy = fy == 0.5 ? 0.5 : 0.0;
    const double r = double(radius);
    auto plot4 = [&](double u, double v) {
        brush(image, pixel(bx + u), pixel(by + v), colour, penWidth);
        brush(image, pixel(bx - u), pixel(by + v), colour, penWidth);
        brush(image, pixel(bx + u), pixel(by - v), colour, penWidth);
        brush(image, pixel(bx - u), pixel(by - v), colour, penWidth);
    };
    auto onLattice = [](double v, double offset) { return std::round(v - offset) + offset; };
    const double diag = r / std::sqrt(2.0);
    for (double u = ox; u <= diag + 0.5; u += 1)
        plot4(u, onLattice(std::sqrt(std::max(0.0, r * r - u * u)), oy));
    for (double v = oy; v <= diag + 0.5; v += 1)
        plot4(onLattice(std::sqrt(std::max(0.0, r * r - v * v)), ox), v);
}

}  // namespace raster
