#include "VectorPicture.h"

#include "Raster.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

void paintLabelText(QPainter& painter, const LabelText& label)
{
    painter.save();
    painter.fillRect(label.box, Qt::white);
    if (!label.text.isEmpty()) {
        // As a style draws an enabled label's text: a pen of its colour, of the width the painter had.
        painter.setPen(QPen(QBrush(QColor::fromRgb(label.colour)), painter.pen().widthF()));
        painter.setFont(label.font);
        painter.drawText(label.box, label.flags, label.text);
    }
    painter.restore();
}

void VectorPicture::line(double x1, double y1, double x2, double y2, QRgb colour, int penWidth)
{
    const std::optional<raster::LineEnds> ends = raster::lineEnds(x1, y1, x2, y2, width_, height_, penWidth);
    if (!ends)
        return;
    const double half = penWidth / 2.0;
    shapes_.push_back({Kind::Line, penWidth, colour, ends->x + half, ends->y + half, ends->xe + half, ends->ye + half});
}

void VectorPicture::circle(double cx, double cy, long radius, QRgb colour, int penWidth)
{
    if (radius < 0 || std::isnan(cx) || std::isnan(cy) || radius > raster::farAway)
        return;
    const double x = raster::circleCentre(cx), y = raster::circleCentre(cy), reach = double(radius) + penWidth + 1;
    if (x + reach < 0 || y + reach < 0 || x - reach > width_ || y - reach > height_)
        return;
    // A circle of no radius is a dot of the brush (two wide across a half-pixel
    // centre); a stroke round it would vanish.
    if (radius == 0) {
        const double halfX = x - std::floor(x), halfY = y - std::floor(y);
        shapes_.push_back({Kind::Area, penWidth, colour, std::floor(x), std::floor(y),
                           penWidth + 2 * halfX, penWidth + 2 * halfY});
        return;
    }
    const double half = penWidth / 2.0;
    shapes_.push_back({Kind::Circle, penWidth, colour, x + half, y + half, double(radius), 0});
}

void VectorPicture::point(double x, double y, QRgb colour)
{
    const long px = raster::pixel(x), py = raster::pixel(y);
    if (px < 0 || py < 0 || px >= width_ || py >= height_)
        return;
    shapes_.push_back({Kind::Point, 1, colour, double(px), double(py), 0, 0});
}

void VectorPicture::clear()
{
    shapes_.clear();
    labels_.clear();
}

namespace {

QPen strokePen(QRgb colour, int penWidth, Qt::PenCapStyle cap)
{
    return QPen(QBrush(QColor::fromRgb(colour)), penWidth, Qt::SolidLine, cap, Qt::MiterJoin);
}

}  // namespace

void VectorPicture::paintCircles(QPainter& painter, Iterator from, Iterator to) const
{
    painter.setPen(strokePen(from->colour, from->penWidth, Qt::SquareCap));
    for (Iterator s = from; s != to; ++s)
        painter.drawEllipse(QPointF(s->a, s->b), s->c, s->c);
}

namespace {

using Pixel = std::pair<long, long>;  // along, across: x, y for a row, y, x for a column

// Evenly spaced pixels along a row or column as one dashed stroke: the
// grids' dotted lines are thousands of points. Takes runs of three or more
// from pixels (sorted) and returns the rest.
std::vector<Pixel> takeRuns(const std::vector<Pixel>& pixels, std::map<long, std::vector<QLineF>>& runsByStep,
                            bool rows)
{
    std::vector<Pixel> rest;
    std::size_t i = 0;
    while (i < pixels.size()) {
        std::size_t j = i;
        if (i + 1 < pixels.size() && pixels[i + 1].second == pixels[i].second) {
            const long step = pixels[i + 1].first - pixels[i].first;
            j = i + 1;
            while (j + 1 < pixels.size() && pixels[j + 1].second == pixels[i].second
                   && pixels[j + 1].first - pixels[j].first == step)
                ++j;
        }
        if (j - i + 1 < 3) {
            rest.push_back(pixels[i]);
            ++i;
            continue;
        }
        const long step = pixels[i + 1].first - pixels[i].first;
        const double across = pixels[i].second + 0.5, start = pixels[i].first, end = pixels[j].first + 1;
        runsByStep[step].push_back(rows ? QLineF(start, across, end, across) : QLineF(across, start, across, end));
        i = j + 1;
    }
    return rest;
}

std::vector<Pixel> sortedAcross(std::vector<Pixel> pixels)
{
    for (Pixel& p : pixels)
        std::swap(p.first, p.second);
    std::sort(pixels.begin(), pixels.end(), [](const Pixel& a, const Pixel& b) {
        return std::tie(a.second, a.first) < std::tie(b.second, b.first);
    });
    return pixels;
}

}  // namespace

// Points of one colour drawn one after another: the order among them does not
// show, so they are gathered into dashed rows and columns, and squares for the rest.
void VectorPicture::paintPoints(QPainter& painter, Iterator from, Iterator to) const
{
    std::vector<Pixel> pixels;  // x, y, in rows
    for (Iterator s = from; s != to; ++s)
        pixels.emplace_back(long(s->a), long(s->b));
    std::sort(pixels.begin(), pixels.end(), [](const Pixel& a, const Pixel& b) {
        return std::tie(a.second, a.first) < std::tie(b.second, b.first);
    });
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());

    std::map<long, std::vector<QLineF>> runsByStep;
    const std::vector<Pixel> columns = sortedAcross(takeRuns(pixels, runsByStep, true));
    const std::vector<Pixel> rest = takeRuns(columns, runsByStep, false);  // y, x

    for (const auto& [step, runs] : runsByStep) {
        QPen pen = strokePen(from->colour, 1, Qt::FlatCap);
        if (step > 1)
            pen.setDashPattern({1.0, double(step - 1)});
        painter.setPen(pen);
        painter.drawLines(runs.data(), int(runs.size()));
    }
    if (rest.empty())
        return;
    QPainterPath squares;
    for (const Pixel& p : rest)
        squares.addRect(double(p.second), double(p.first), 1, 1);
    painter.fillPath(squares, QColor::fromRgb(from->colour));
}

// A polyline being gathered, and its pen.
struct VectorPicture::Chain {
    QRgb colour;
    int penWidth;
    QPolygonF points;
};

void VectorPicture::paintChain(QPainter& painter, const Chain& chain)
{
    painter.setPen(strokePen(chain.colour, chain.penWidth, Qt::SquareCap));
    painter.drawPolyline(chain.points);
}

// A line that goes on where an open polyline of its pen ended joins it: a
// trace is one path, not hundreds of segments. The traces of both planes (and
// of a comparison) are drawn a segment of each in turn, so several stay open
// at once; where two cross, the later polyline lies on top, not the later
// segment. Anything else drawn closes them all, so nothing else changes place.
void VectorPicture::paintLines(QPainter& painter, Iterator from, Iterator to, std::vector<Chain>& open) const
{
    constexpr std::size_t mostOpen = 16;
    for (Iterator s = from; s != to; ++s) {
        const QPointF start(s->a, s->b), end(s->c, s->d);
        const auto joins = [&](const Chain& c) {
            return c.colour == s->colour && c.penWidth == s->penWidth && c.points.last() == start;
        };
        if (const auto chain = std::find_if(open.begin(), open.end(), joins); chain != open.end()) {
            chain->points << end;
            continue;
        }
        if (open.size() == mostOpen) {
            paintChain(painter, open.front());
            open.erase(open.begin());
        }
        open.push_back({s->colour, s->penWidth, QPolygonF{start, end}});
    }
}

void VectorPicture::paint(QPainter& painter) const
{
    painter.save();
    painter.fillRect(QRect(0, 0, width_, height_), Qt::white);
    painter.setBrush(Qt::NoBrush);
    std::vector<Chain> open;
    const auto close = [&] {
        for (const Chain& chain : open)
            paintChain(painter, chain);
        open.clear();
    };
    for (Iterator s = shapes_.begin(); s != shapes_.end();) {
        const Iterator end = std::find_if(s, shapes_.end(), [&](const Shape& t) {
            return t.kind != s->kind || t.colour != s->colour || t.penWidth != s->penWidth;
        });
        if (s->kind == Kind::Line) {
            paintLines(painter, s, end, open);
        } else {
            close();
            if (s->kind == Kind::Circle)
                paintCircles(painter, s, end);
            else if (s->kind == Kind::Point)
                paintPoints(painter, s, end);
            else
                for (Iterator a = s; a != end; ++a)
                    painter.fillRect(QRectF(a->a, a->b, a->c, a->d), QColor::fromRgb(a->colour));
        }
        s = end;
    }
    close();
    painter.restore();
    for (const LabelText& label : labels_)
        paintLabelText(painter, label);
}
