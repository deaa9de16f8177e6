#pragma once

#include <QImage>

#include <algorithm>
#include <cmath>
#include <optional>

// Integer rasterising straight into an 8-bit indexed image, so the same pixels
// come out on every machine: Bresenham lines, midpoint-style circles around
// centres on whole or half pixels, and a square brush of the pen width. A
// colour is an index into the image's colour table.
namespace raster {

constexpr long farAway = 1L << 24;  // beyond any canvas, well inside long

// Rounds a canvas coordinate to a pixel: nearest, halves to even. Inline, as the
// drawing routines call it for every point.
inline long pixel(double coordinate)
{
    if (std::isnan(coordinate))
        return farAway;
    return std::lrint(std::clamp(coordinate, -double(farAway), double(farAway)));
}

// A pixel's index into the colour table. Not a plain byte: stores through a
// char type may alias anything, and the compiler would reload the drawing
// state after every pixel.
enum class Ink : uchar {};

// The pixels of an indexed image, taken once for many primitives. Taking them
// detaches the image; take them anew whenever the image may have been shared
// since (QImage::isDetached()).
struct Target {
    explicit Target(QImage& image);
    Ink* bits;
    qsizetype stride;  // in pixels, one byte each
    int width;
    int height;
};

// The pixels a line from x1, y1 to x2, y2 runs between as line() draws it on
// a target of that size: far ends cut to the canvas first, then rounded. None
// for a line with no pixel on it (a NaN end, or wholly beyond the edge).
struct LineEnds {
    long x, y, xe, ye;
};
std::optional<LineEnds> lineEnds(double x1, double y1, double x2, double y2, int width, int height, int penWidth);

// The centre circle() draws around: each coordinate to the nearest whole or half pixel.
inline double circleCentre(double coordinate)
{
    const double whole = std::floor(coordinate);
    return whole + std::round(2 * (coordinate - whole)) / 2;
}

void point(Target& target, long x, long y, Ink colour);
void line(Target& target, double x1, double y1, double x2, double y2, Ink colour, int penWidth);
void circle(Target& target, double cx, double cy, long radius, Ink colour, int penWidth);

}  // namespace raster
