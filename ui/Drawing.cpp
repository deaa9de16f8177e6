#include "Drawing.h"

#include "CanvasLabel.h"

#include <QObject>
#include <QPainter>

Drawing::Drawing(QObject* labelOwner, const QFont& labelFont)
    : image_(width, height, QImage::Format_RGB32), target_(image_), labelOwner_(labelOwner), labelFont_(labelFont)
{
}

void Drawing::whiten() const
{
    if (!unfilled_)
        return;
    image_.fill(Qt::white);
    unfilled_ = false;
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

// A copy of image() shares the pixels until one of them is drawn on, and
// fill() may move them: then they are taken anew.
raster::Target& Drawing::pixels()
{
    whiten();
    if (!image_.isDetached() || target_.bits != reinterpret_cast<const QRgb*>(image_.constBits()))
        target_ = raster::Target(image_);
    return target_;
}

void Drawing::clear()
{
    image_.fill(Qt::white);
    unfilled_ = false;
    changed();
}

void Drawing::line(double x1, double y1, double x2, double y2, QRgb colour)
{
    raster::line(pixels(), x1, y1, x2, y2, colour, penWidth_);
    changed();
}

void Drawing::circle(double cx, double cy, long radius, QRgb colour)
{
    raster::circle(pixels(), cx, cy, radius, colour, penWidth_);
    changed();
}

void Drawing::point(double x, double y, QRgb colour)
{
    raster::point(pixels(), raster::pixel(x), raster::pixel(y), colour);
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
    QImage shot = image().copy();
    QPainter painter(&shot);
    painter.setFont(labelFont_);
    paintLabels(painter);
    return shot;
}
