#pragma once

#include <QLabel>

// A label on the canvas, placed by its left and top edge in drawing-area pixels.
// An auto-size label fits its width to the caption; one anchored at the right
// keeps its right edge when the caption changes. The mouse passes through it.
class CanvasLabel : public QLabel {
    Q_OBJECT
public:
    enum class Anchor { Left, Right };

    CanvasLabel(QWidget* surface, const QString& caption, QRgb textColour);

    void setAutoSize(bool on);
    void setAnchor(Anchor anchor, int rightEdge = 0);
    void setLeft(int left);
    void setTop(int top);
    void setFontSize(double points);
    void setCaption(const QString& caption);
    QString caption() const { return text(); }

private:
    void fit();

    bool autoSize_ = true;
    Anchor anchor_ = Anchor::Left;
    int rightEdge_ = 0;
};

// Label font sizes are given in points; the canvas works at 96 pixels per inch.
int pointsToPixels(double points);
