#pragma once

#include "Raster.h"
#include "VectorPicture.h"

#include <QFont>
#include <QImage>
#include <QRect>

#include <functional>
#include <memory>

class QObject;
class QPainter;
class QWidget;

// The picture the diagram is drawn on, with no window: a drawing area of fixed
// size whose picture persists until it is cleared, and the labels that lie on
// it. Coordinates are pixels of the drawing area, fractional values allowed,
// everything outside clipped. The canvas shows it in the window; lobara-render
// draws on one of its own.
class Drawing {
public:
    static constexpr int width = 533;
    static constexpr int height = 413;

    // The labels become children of labelOwner and start in labelFont.
    Drawing(QObject* labelOwner, const QFont& labelFont);
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    void clear();
    void line(double x1, double y1, double x2, double y2, QRgb colour);
    void circle(double cx, double cy, long radius, QRgb colour);
    void point(double x, double y, QRgb colour);
    void setPenWidth(int width) { penWidth_ = width; }
    int penWidth() const { return penWidth_; }
    float scaleWidth() const { return width; }
    float scaleHeight() const { return height; }

    // The picture without its labels.
    QImage image() const;
    // The picture's pixels in area, onto a painter at the area's own place.
    void paintPicture(QPainter& painter, const QRect& area) const;
    // The drawing area with every shown label on it, as the user sees it.
    QImage snapshot() const;
    // In the order they were made, later ones over earlier ones, as sibling widgets lie.
    void paintLabels(QPainter& painter) const;

    // Whether what is drawn is kept as shapes too, for a picture in vectors;
    // not in the window, where only the pixels count.
    void keepShapes(bool on);
    bool keepsShapes() const { return bool(shapes_); }
    // What was drawn since the picture was last cleared, as shapes, with every
    // shown label over them; empty unless shapes are kept.
    VectorPicture vectors() const;

    QObject* labelOwner() const { return labelOwner_; }
    QFont labelFont() const { return labelFont_; }

    // What a window that shows the drawing is told: the area to paint again
    // (once per paint for the picture, every time for a label), and whether
    // the drawing is seen from one of its widgets.
    void setRepaint(std::function<void(const QRect&)> repaint) { repaint_ = std::move(repaint); }
    void repaint(const QRect& area) const;
    void painted() { dirty_ = false; }
    void setShownTo(std::function<bool(const QWidget*)> shownTo) { shownTo_ = std::move(shownTo); }
    bool shownTo(const QWidget* ancestor) const { return shownTo_ && shownTo_(ancestor); }

private:
    void changed();
    raster::Target& pixels();
    raster::Ink ink(QRgb colour);
    void whiten() const;

    // A byte a pixel, as the diagrams draw in a handful of colours: a quarter
    // of the memory of an RGB32 picture. White from the start, but filled only
    // when first needed: a start with a file clears the picture before it
    // draws anyway, and filling it twice cost page faults.
    mutable QImage image_;
    mutable bool unfilled_ = true;
    raster::Target target_;
    QRgb lastColour_ = 0;  // no colour: they are all opaque
    raster::Ink lastInk_{};
    bool dirty_ = false;
    int penWidth_ = 1;
    std::unique_ptr<VectorPicture> shapes_;
    QObject* labelOwner_;
    QFont labelFont_;
    std::function<void(const QRect&)> repaint_;
    std::function<bool(const QWidget*)> shownTo_;
};
