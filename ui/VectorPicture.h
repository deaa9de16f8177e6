#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

// A label as it is painted: its box in white, then its text in its colour.
struct LabelText {
    QRect box;
    QString text;
    QFont font;
    QRgb colour;
    int flags;  // alignment and text direction, for QPainter::drawText
};

// Paints it as a plain-text QLabel paints itself, the text with a pen of the
// width the painter had.
void paintLabelText(QPainter& painter, const LabelText& label);

// The drawing as shapes rather than pixels, for the formats that scale: each
// line, circle and point where the raster puts its pixels, in drawing-area
// units, and the labels over them. A pixel x covers x to x + 1, so a stroke
// of pen width w runs along the middle of its brush, w / 2 right of and below
// the pixels its ends round to. The raster's square brush is a square-capped
// stroke of its width here; along a slope it is a little narrower.
class VectorPicture {
public:
    VectorPicture(int width, int height) : width_(width), height_(height) {}

    // As the drawing takes them: canvas coordinates before rounding.
    void line(double x1, double y1, double x2, double y2, QRgb colour, int penWidth);
    void circle(double cx, double cy, long radius, QRgb colour, int penWidth);
    void point(double x, double y, QRgb colour);
    void label(const LabelText& label) { labels_.push_back(label); }
    void clear();

    int width() const { return width_; }
    int height() const { return height_; }

    // The white area, the shapes in the order drawn, then the labels.
    void paint(QPainter& painter) const;

private:
    enum class Kind : unsigned char { Line, Circle, Point, Area };
    struct Shape {
        Kind kind;
        int penWidth;
        QRgb colour;
        double a, b, c, d;  // line: both ends; circle: centre and radius; point: its pixel; area: its box
    };
    using Iterator = std::vector<Shape>::const_iterator;
    struct Chain;

    static void paintChain(QPainter& painter, const Chain& chain);
    void paintLines(QPainter& painter, Iterator from, Iterator to, std::vector<Chain>& open) const;
    void paintCircles(QPainter& painter, Iterator from, Iterator to) const;
    void paintPoints(QPainter& painter, Iterator from, Iterator to) const;

    int width_;
    int height_;
    std::vector<Shape> shapes_;
    std::vector<LabelText> labels_;
};
