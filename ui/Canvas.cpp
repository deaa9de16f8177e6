/*
 * Shows a Drawing inside a sunken frame. An inner widget fills the area within the border, hands
 * its paint events to the drawing and turns mouse moves into the canvas's mouseMoved signal. The
 * drawing reaches back through two callbacks, one requesting repaints and one asking whether the
 * surface is shown.
 */
#include "Canvas.h"

#include "CanvasAccessible.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

class CanvasSurface : public QWidget {
public:
    CanvasSurface(Canvas* canvas) : QWidget(canvas), canvas_(canvas)
    {
        // Qt then paints no background, so paintPicture must fill the whole exposed rectangle.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setCursor(Qt::CrossCursor);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Drawing& drawing = canvas_->drawing();
        drawing.painted();
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        drawing.paintPicture(painter, event->rect());
        drawing.paintLabels(painter);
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
    : QFrame(parent), surface_(new CanvasSurface(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(border);
    setFixedSize(drawingWidth + 2 * border, drawingHeight + 2 * border);
    surface_->setGeometry(border, border, drawingWidth, drawingHeight);
    drawing_ = std::make_unique<Drawing>(surface_, surface_->font());
    drawing_->setRepaint([this](const QRect& area) { surface_->update(area); });
    drawing_->setShownTo([this](const QWidget* ancestor) {
        if (!ancestor)
            return surface_->isVisible();
        // Whether a label is visible to its own parent depends only on its hidden flag, so the
        // surface counts as shown to itself.
        return ancestor == surface_ || surface_->isVisibleTo(ancestor);
    });
    // The static's initialiser runs once, so further canvases do not install the factory again.
    static const bool readable = (QAccessible::installFactory(canvasAccessibleFactory), true);
    Q_UNUSED(readable);
}

// The labels go with the surface, before the drawing they were made for.
Canvas::~Canvas() { delete surface_; }

QWidget* Canvas::surface() const { return surface_; }
