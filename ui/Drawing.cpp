#include "Drawing.h"

#include "CanvasLabel.h"

#include <QObject>
#include <QPainter>

#include <algorithm>

namespace {
constexpr QRgb white = 0xffffffff;
}

Drawing::Drawing(QObject* labelOwner, const QFont& labelFont)
    : image_(width, height, QImage::Format_Indexed8), target_(image_), labelOwner_(labelOwner), labelFont_(labelFont)
{
    image_.setColorTable({white});
}

void Drawing::whiten() const
{
    if (!unfilled_)
        return;
    image_.fill(0u);
    unfilled_ = false;
}

QImage Drawing::image() const
{
    whiten();
    return image_.convertToFormat(QImage::Format_RGB32);
}

// A few rows at a time: converting the whole picture for a paint would need
// an RGB32 copy as large as the one it saves.
void Drawing::paintPicture(QPainter& painter, const QRect& area) const
{
    whiten();
    const QRect shown = area & image_.rect();
    if (shown.isEmpty())
        return;
    constexpr int rowsAtOnce = 16;
    QImage strip(shown.width(), std::min(rowsAtOnce, shown.height()), QImage::Format_RGB32);
    const QList<QRgb> table = image_.colorTable();
    for (int top = shown.top(); top <= shown.bottom(); top += rowsAtOnce) {
        const int rows = std::min(rowsAtOnce, shown.bottom() + 1 - top);
        for (int r = 0; r < rows; ++r) {
            const uchar* from = image_.constScanLine(top + r) + shown.left();
            auto* to = reinterpret_cast<QRgb*>(strip.scanLine(r));
            for (int x = 0; x < shown.width(); ++x)
                to[x] = table[from[x]];
        }
        painter.drawImage(QPoint(shown.left(), top), strip, QRect(0, 0, shown.width(), rows));
    }
}

// The diagrams use a handful of colours; a 257th would take the last entry's
// place in the table rather than fail. Taken before the pixels, as a new
// colour touches the image.
raster::Ink Drawing::ink(QRgb colour)
{
    colour |= 0xff000000;
    if (colour == lastColour_)
        return lastInk_;
    const QList<QRgb> table = image_.colorTable();
    qsizetype index = table.indexOf(colour);
    if (index < 0) {
        index = std::min(table.size(), qsizetype(255));
        if (index == table.size())
            image_.setColorCount(int(index) + 1);
        image_.setColor(int(index), colour);
    }
    lastColour_ = colour;
    lastInk_ = raster::Ink(index);
    return lastInk_;
}

void Drawing::repaint(const QRect& area) const
{
    if (repaint_)
        repaint_(area);
}

void Drawing::changed()
{
    if (dirty_)
        return;
    dirty_ = true;
    repaint(QRect(0, 0, width, height));
}

// Taking the pixels detaches the image; whatever moves them since makes them
// be taken anew.
raster::Target& Drawing::pixels()
{
    whiten();
    if (!image_.isDetached() || reinterpret_cast<const uchar*>(target_.bits) != image_.constBits())
        target_ = raster::Target(image_);
    return target_;
}

void Drawing::clear()
{
    image_.fill(0u);
    unfilled_ = false;
    if (shapes_)
        shapes_->clear();
    changed();
}

void Drawing::line(double x1, double y1, double x2, double y2, QRgb colour)
{
    const raster::Ink index = ink(colour);
    raster::line(pixels(), x1, y1, x2, y2, index, penWidth_);
    if (shapes_)
        shapes_->line(x1, y1, x2, y2, colour, penWidth_);
    changed();
}

void Drawing::circle(double cx, double cy, long radius, QRgb colour)
{
    const raster::Ink index = ink(colour);
    raster::circle(pixels(), cx, cy, radius, index, penWidth_);
    if (shapes_)
        shapes_->circle(cx, cy, radius, colour, penWidth_);
    changed();
}

void Drawing::point(double x, double y, QRgb colour)
{
    const raster::Ink index = ink(colour);
    raster::point(pixels(), raster::pixel(x), raster::pixel(y), index);
    if (shapes_)
        shapes_->point(x, y, colour);
    changed();
}

void Drawing::paintLabels(QPainter& painter) const
{
    for (const QObject* child : labelOwner_->children()) {
        if (const auto* label = qobject_cast<const CanvasLabel*>(child))
            label->paint(painter);
    }
}

QImage Drawing::snapshot() const
{
    QImage shot = image();
    QPainter painter(&shot);
    painter.setFont(labelFont_);
    paintLabels(painter);
    return shot;
}

// Shapes drawn before it was turned on are not kept: turned on before the drawing starts.
void Drawing::keepShapes(bool on)
{
    if (!on)
        shapes_.reset();
    else if (!shapes_)
        shapes_ = std::make_unique<VectorPicture>(width, height);
}

VectorPicture Drawing::vectors() const
{
    VectorPicture picture = shapes_ ? *shapes_ : VectorPicture(width, height);
    for (const QObject* child : labelOwner_->children()) {
        if (const auto* label = qobject_cast<const CanvasLabel*>(child))
            if (const std::optional<LabelText> text = label->painted())
                picture.label(*text);
    }
    return picture;
}
