#include "OverlayStyles.h"

#include "Drawing.h"

#include <cmath>

namespace {

// Orange, sky blue, bluish green, vermilion, reddish purple, blue, black and
// yellow, each dashed: the main pattern is the one solid line.
constexpr OverlayStyle styles[overlayStyleCount] = {
    {qRgb(0xE6, 0x9F, 0x00), {12, 5, 12, 5}},
    {qRgb(0x56, 0xB4, 0xE9), {6, 4, 6, 4}},
    {qRgb(0x00, 0x9E, 0x73), {2, 3, 2, 3}},
    {qRgb(0xD5, 0x5E, 0x00), {12, 4, 2, 4}},
    {qRgb(0xCC, 0x79, 0xA7), {2, 2, 2, 7}},
    {qRgb(0x00, 0x72, 0xB2), {12, 3, 5, 3}},
    {qRgb(0x00, 0x00, 0x00), {6, 3, 2, 3}},
    {qRgb(0xF0, 0xE4, 0x42), {20, 3, 20, 3}},
};

}  // namespace

QVector<qreal> OverlayStyle::penDashes(double penWidth) const
{
    if (solid())
        return {};
    QVector<qreal> pattern;
    for (double d : dashes)
        pattern << d / penWidth;
    return pattern;
}

const OverlayStyle& overlayStyle(int k)
{
    return styles[((k % overlayStyleCount) + overlayStyleCount) % overlayStyleCount];
}

StyledLine::StyledLine(Drawing& drawing, const OverlayStyle& style, int penWidth)
    : drawing_(drawing), style_(style), penWidth_(penWidth)
{
}

void StyledLine::moveTo(double x, double y)
{
    x_ = x;
    y_ = y;
    dash_ = 0;
    left_ = style_.dashes[0];
}

void StyledLine::lineTo(double x, double y)
{
    const double dx = x - x_, dy = y - y_;
    const double length = std::hypot(dx, dy);
    const int width = drawing_.penWidth();
    drawing_.setPenWidth(penWidth_);
    if (style_.solid() || !std::isfinite(length)) {
        drawing_.line(x_, y_, x, y, style_.colour);
    } else {
        // Along the segment piece by piece, each piece in the pattern's entry it falls in.
        double done = 0;
        while (done < length) {
            const double step = std::min(left_, length - done);
            if (dash_ % 2 == 0 && step > 0) {
                const double a = done / length, b = (done + step) / length;
                drawing_.line(x_ + a * dx, y_ + a * dy, x_ + b * dx, y_ + b * dy, style_.colour);
            }
            done += step;
            left_ -= step;
            if (left_ <= 0) {
                dash_ = (dash_ + 1) % 4;
                left_ = style_.dashes[std::size_t(dash_)];
            }
        }
    }
    drawing_.setPenWidth(width);
    x_ = x;
    y_ = y;
}
