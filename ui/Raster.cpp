#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace raster {

namespace {

// The image's pixels, taken once: QImage::scanLine() checks for sharing on
// every call, which cost more than the drawing itself. A primitive that lies
// wholly inside the image draws without a test per pixel.
class Pixels {
public:
    explicit Pixels(const Target& t) : bits_(t.bits), stride_(t.stride), width_(t.width), height_(t.height) {}

    // Whether a brush anywhere in the box stays inside the image.
    bool holds(long left, long top, long right, long bottom, int penWidth) const
    {
        return left >= 0 && top >= 0 && right + penWidth <= width_ && bottom + penWidth <= height_;
    }

    bool contains(long x, long y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    qsizetype index(long x, long y) const { return y * stride_ + x; }
    void setAt(qsizetype index, Ink colour) { bits_[index] = colour; }

    template <bool inside>
    void set(long x, long y, Ink colour)
    {
        if (!inside && !contains(x, y))
            return;
        bits_[index(x, y)] = colour;
    }

    template <bool inside>
    void brush(long x, long y, Ink colour, int penWidth)
    {
        if (penWidth == 1) {
            set<inside>(x, y, colour);
            return;
        }
        for (int dy = 0; dy < penWidth; ++dy)
            for (int dx = 0; dx < penWidth; ++dx)
                set<inside>(x + dx, y + dy, colour);
    }

    // Whether a brush at x, y lies beyond an edge that steps of sx, sy only
    // move further from.
    bool leaving(long x, long y, long sx, long sy, int penWidth) const
    {
        return (sx < 0 && x + penWidth <= 0) || (sx > 0 && x >= width_) || (sy < 0 && y + penWidth <= 0)
               || (sy > 0 && y >= height_);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    qsizetype stride() const { return stride_; }

private:
    Ink* bits_;
    qsizetype stride_;
    int width_;
    int height_;
};

// penWidth is a template argument for the widths the diagrams use, so their
// brushes unroll; 0 takes the width from the call.
template <bool inside, int fixedWidth>
void bresenham(Pixels& pixels, long x, long y, long xe, long ye, Ink colour, int penWidth)
{
    if (fixedWidth != 0)
        penWidth = fixedWidth;
    const long dx = std::labs(xe - x), dy = -std::labs(ye - y);
    const long sx = x < xe ? 1 : -1, sy = y < ye ? 1 : -1;
    long err = dx + dy;
    for (;;) {
        pixels.brush<inside>(x, y, colour, penWidth);
        if (x == xe && y == ye)
            break;
        // Past an edge and moving away from the image, the rest of the line
        // stays outside: a spoke of the offset grid leaves it half-way.
        if (!inside && pixels.leaving(x, y, sx, sy, penWidth))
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

// The outline around a centre on whole or half pixels. Offsets from the centre
// run on its lattice; every pixel is found once per quadrant from both axes, so
// the outline has no gaps and is mirror-symmetric about the centre's row and column.
template <typename Plot4>
void outline(double ox, double oy, double r, Plot4 plot4)
{
    auto onLattice = [](double v, double offset) { return std::round(v - offset) + offset; };
    const double diag = r / std::sqrt(2.0);
    for (double u = ox; u <= diag + 0.5; u += 1)
        plot4(u, onLattice(std::sqrt(std::max(0.0, r * r - u * u)), oy));
    for (double v = oy; v <= diag + 0.5; v += 1)
        plot4(onLattice(std::sqrt(std::max(0.0, r * r - v * v)), ox), v);
}

// Every pixel of a circle's outline with its centre pixel at x0, y0, as an
// index into the image; some come more than once.
template <typename Visit>
void outlinePixels(const Pixels& image, long radius, double ox, double oy, long x0, long y0, int penWidth,
                   Visit visit)
{
    auto add = [&](long x, long y) {
        for (int dy = 0; dy < penWidth; ++dy)
            for (int dx = 0; dx < penWidth; ++dx)
                if (image.contains(x + dx, y + dy))
                    visit(image.index(x + dx, y + dy));
    };
    outline(ox, oy, double(radius), [&](double u, double v) {
        const long right = x0 + std::lrint(ox + u), left = x0 + std::lrint(ox - u);
        const long down = y0 + std::lrint(oy + v), up = y0 + std::lrint(oy - v);
        add(right, down);
        add(left, down);
        add(right, up);
        add(left, up);
    });
}

// Centre plus or minus a lattice offset is always a whole pixel, so a circle
// is a fixed set of pixels once its centre pixel is known. The grids draw the
// same few circles on every redraw; from the second time a circle is drawn
// its pixels are kept, as indexes into the image, and then only set. The
// first time it is drawn straight: working the set out costs more than that,
// and at start-up every circle is new.
struct Footprint {
    long radius, x0, y0;
    bool halfX, halfY;
    int penWidth;
    int width, height;
    qsizetype stride;
    bool worked = false;
    std::vector<qsizetype> pixels;
};

// The pixels of a circle drawn before; null the first time.
const std::vector<qsizetype>* footprint(const Pixels& image, long radius, double ox, double oy, long x0, long y0,
                                        int penWidth)
{
    thread_local std::vector<Footprint> cache;
    const bool halfX = ox != 0, halfY = oy != 0;
    for (Footprint& f : cache) {
        if (f.radius != radius || f.x0 != x0 || f.y0 != y0 || f.halfX != halfX || f.halfY != halfY
            || f.penWidth != penWidth || f.width != image.width() || f.height != image.height()
            || f.stride != image.stride())
            continue;
        if (!f.worked) {
            outlinePixels(image, radius, ox, oy, x0, y0, penWidth, [&](qsizetype i) { f.pixels.push_back(i); });
            std::sort(f.pixels.begin(), f.pixels.end());
            f.pixels.erase(std::unique(f.pixels.begin(), f.pixels.end()), f.pixels.end());
            f.worked = true;
        }
        return &f.pixels;
    }
    if (cache.size() >= 64)
        cache.clear();
    cache.push_back({radius, x0, y0, halfX, halfY, penWidth, image.width(), image.height(), image.stride(), false, {}});
    return nullptr;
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

Target::Target(QImage& image)
    : bits(reinterpret_cast<Ink*>(image.bits())),
      stride(image.bytesPerLine()),
      width(image.width()),
      height(image.height())
{
}

void point(Target& target, long x, long y, Ink colour)
{
    Pixels(target).set<false>(x, y, colour);
}

std::optional<LineEnds> lineEnds(double x1, double y1, double x2, double y2, int width, int height, int penWidth)
{
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2))
        return {};
    const double limit = 4096;
    if (!(near(x1, limit) && near(y1, limit) && near(x2, limit) && near(y2, limit))
        && !clip(x1, y1, x2, y2, width, height))
        return {};
    const LineEnds ends{pixel(x1), pixel(y1), pixel(x2), pixel(y2)};
    const long left = std::min(ends.x, ends.xe), top = std::min(ends.y, ends.ye);
    const long right = std::max(ends.x, ends.xe), bottom = std::max(ends.y, ends.ye);
    if (right + penWidth <= 0 || bottom + penWidth <= 0 || left >= width || top >= height)
        return {};
    return ends;
}

void line(Target& target, double x1, double y1, double x2, double y2, Ink colour, int penWidth)
{
    const std::optional<LineEnds> ends = lineEnds(x1, y1, x2, y2, target.width, target.height, penWidth);
    if (!ends)
        return;
    Pixels pixels(target);
    const long x = ends->x, y = ends->y, xe = ends->xe, ye = ends->ye;
    const long left = std::min(x, xe), top = std::min(y, ye), right = std::max(x, xe), bottom = std::max(y, ye);
    const bool inside = pixels.holds(left, top, right, bottom, penWidth);
    switch ((inside ? 10 : 0) + (penWidth == 1 || penWidth == 2 ? penWidth : 0)) {
    case 11: bresenham<true, 1>(pixels, x, y, xe, ye, colour, penWidth); break;
    case 12: bresenham<true, 2>(pixels, x, y, xe, ye, colour, penWidth); break;
    case 10: bresenham<true, 0>(pixels, x, y, xe, ye, colour, penWidth); break;
    case 1: bresenham<false, 1>(pixels, x, y, xe, ye, colour, penWidth); break;
    case 2: bresenham<false, 2>(pixels, x, y, xe, ye, colour, penWidth); break;
    default: bresenham<false, 0>(pixels, x, y, xe, ye, colour, penWidth); break;
    }
}

void circle(Target& target, double cx, double cy, long radius, Ink colour, int penWidth)
{
    if (radius < 0 || std::isnan(cx) || std::isnan(cy) || radius > farAway)
        return;
    const double bx = circleCentre(cx), by = circleCentre(cy);
    const double ox = bx - std::floor(bx) == 0.5 ? 0.5 : 0.0, oy = by - std::floor(by) == 0.5 ? 0.5 : 0.0;
    const double r = double(radius);
    Pixels pixels(target);
    // Lattice offsets stay within r + 1 of the centre; far from the canvas
    // pixel() clamps, and the offsets no longer apply. Circles much larger than
    // any canvas are not kept.
    const double reach = r + 1;
    if (radius <= 1024 && std::fabs(bx) + reach < farAway && std::fabs(by) + reach < farAway) {
        const long x0 = std::lrint(bx - ox), y0 = std::lrint(by - oy);
        if (const std::vector<qsizetype>* known = footprint(pixels, radius, ox, oy, x0, y0, penWidth)) {
            for (qsizetype i : *known)
                pixels.setAt(i, colour);
        } else {
            outlinePixels(pixels, radius, ox, oy, x0, y0, penWidth, [&](qsizetype i) { pixels.setAt(i, colour); });
        }
        return;
    }
    outline(ox, oy, r, [&](double u, double v) {
        const long xr = pixel(bx + u), xl = pixel(bx - u), yd = pixel(by + v), yu = pixel(by - v);
        pixels.brush<false>(xr, yd, colour, penWidth);
        pixels.brush<false>(xl, yd, colour, penWidth);
        pixels.brush<false>(xr, yu, colour, penWidth);
        pixels.brush<false>(xl, yu, colour, penWidth);
    });
}

}  // namespace raster
