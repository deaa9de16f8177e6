#include "Canvas.h"

#include "CanvasAccessible.h"
#include "CanvasLabel.h"
#include "Raster.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

class CanvasSurface : public QWidget {
public:
    explicit CanvasSurface(Canvas* canvas)
        : QWidget(canvas), canvas_(canvas)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setCursor(Qt::CrossCursor);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        canvas_->dirty_ = false;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(event->rect(), canvas_->image_, event->rect());
        canvas_->paintLabels(painter);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QPoint p = event->position().toPoint();
        emit canvas_->mouseMoved(float(p.x()), float(p.y()));
    }

private:
    Canvas* canvas_;
};

Canvas::Canvas(QWidget* parent)
    : QFrame(parent),
      image_(drawingWidth, drawingHeight, QImage::Format_RGB32),
      target_(image_),
      surface_(new CanvasSurface(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(border);
    setFixedSize(drawingWidth + 2 * border, drawingHeight + 2 * border);
    surface_->setGeometry(border, border, drawingWidth, drawingHeight);
    image_.fill(Qt::white);
    static const bool readable = (QAccessible::installFactory(canvasAccessibleFactory), true);
    Q_UNUSED(readable);
}

QWidget* Canvas::surface() const { return surface_; }

void Canvas::changed()
{
    if (dirty_)
        return;
    dirty_ = true;
    surface_->update();
}

// A copy of image() shares the pixels until one of them is drawn on, and
// fill() may move them: then they are taken anew.
raster::Target& Canvas::pixels()
{
    if (!image_.isDetached() || target_.bits != reinterpret_cast<const QRgb*>(image_.constBits()))
        target_ = raster::Target(image_);
    return target_;
}

void Canvas::clear()
{
    image_.fill(Qt::white);
    changed();
}

void Canvas::line(double x1, double y1, double x2, double y2, QRgb colour)
{
    raster::line(pixels(), x1, y1, x2, y2, colour, penWidth_);
    changed();
}

void Canvas::circle(double cx, double cy, long radius, QRgb colour)
{
    raster::circle(pixels(), cx, cy, radius, colour, penWidth_);
    changed();
}

void Canvas::point(double x, double y, QRgb colour)
{
    raster::point(pixels(), raster::pixel(x), raster::pixel(y), colour);
    changed();
}

// In the order they were made, later ones over earlier ones, as sibling widgets lie.
void Canvas::paintLabels(QPainter& painter) const
{
    for (const QObject* child : surface_->children()) {
        if (const auto* label = qobject_cast<const CanvasLabel*>(child))
            label->paint(painter);
    }
}

QImage Canvas::snapshot() const
{
    QImage shot = image_.copy();
    QPainter painter(&shot);
    painter.setFont(surface_->font());
    paintLabels(painter);
    return shot;
}
