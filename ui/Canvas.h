#pragma once

#include <QFrame>
#include <QImage>

#include "Raster.h"

class CanvasSurface;
class QPainter;

// The picture canvas: a sunken frame around a drawing area of fixed size whose
// picture persists until it is cleared. Coordinates are pixels of the drawing
// area, fractional values allowed, everything outside clipped.
class Canvas : public QFrame {
    Q_OBJECT
public:
    static constexpr int drawingWidth = 533;
    static constexpr int drawingHeight = 413;
    static constexpr int border = 2;

    explicit Canvas(QWidget* parent = nullptr);

    void clear();
    void line(double x1, double y1, double x2, double y2, QRgb colour);
    void circle(double cx, double cy, long radius, QRgb colour);
    void point(double x, double y, QRgb colour);
    void setPenWidth(int width) { penWidth_ = width; }
    int penWidth() const { return penWidth_; }
    float scaleWidth() const { return drawingWidth; }
    float scaleHeight() const { return drawingHeight; }

    const QImage& image() const { return image_; }
    // Parent of the labels that lie on the canvas; placed in drawing-area pixels.
    QWidget* surface() const;
    // The drawing area with every shown label on it, as the user sees it.
    QImage snapshot() const;

signals:
    void mouseMoved(float x, float y);

private:
    friend class CanvasSurface;
    void changed();
    raster::Target& pixels();
    void paintLabels(QPainter& painter) const;

    QImage image_;
    raster::Target target_;
    bool dirty_ = false;
    int penWidth_ = 1;
    CanvasSurface* surface_;
};
