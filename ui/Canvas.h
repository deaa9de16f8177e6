#pragma once

#include <QFrame>
#include <QImage>

#include <memory>

#include "Drawing.h"

class CanvasSurface;

// The picture canvas: a sunken frame that shows a Drawing and its labels, and
// tells where the mouse moves over it.
class Canvas : public QFrame {
    Q_OBJECT
public:
    static constexpr int drawingWidth = Drawing::width;
    static constexpr int drawingHeight = Drawing::height;
    static constexpr int border = 2;

    explicit Canvas(QWidget* parent = nullptr);
    ~Canvas() override;

    Drawing& drawing() { return *drawing_; }
    const Drawing& drawing() const { return *drawing_; }
    void clear() { drawing_->clear(); }
    QImage image() const { return drawing_->image(); }
    // Parent of the labels that lie on the canvas; placed in drawing-area pixels.
    QWidget* surface() const;
    // The drawing area with every shown label on it, as the user sees it.
    QImage snapshot() const { return drawing_->snapshot(); }

signals:
    void mouseMoved(float x, float y);

private:
    CanvasSurface* surface_;
    std::unique_ptr<Drawing> drawing_;
};
