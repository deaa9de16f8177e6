#pragma once

#include <QColor>
#include <QVector>

#include <array>

class Drawing;

// The look of one design among several in one picture: Okabe and Ito's
// colours, which readers with any colour vision tell apart, and a dash
// pattern of its own, which tells them apart in grey print too.
struct OverlayStyle {
    QRgb colour;
    std::array<double, 4> dashes;  // pixels on, off, on, off; {0,...}: solid

    bool solid() const { return dashes[0] <= 0; }
    // The dash pattern as QPen takes it, in pen widths; empty: solid.
    QVector<qreal> penDashes(double penWidth) const;
};

constexpr int overlayStyleCount = 8;

// The style of the k-th design laid over the main pattern, k from 0.
const OverlayStyle& overlayStyle(int k);

// A polyline drawn in a style on the drawing: the dash pattern runs on along
// the whole line, across its segments, so short segments still show it.
class StyledLine {
public:
    StyledLine(Drawing& drawing, const OverlayStyle& style, int penWidth = 2);

    // Starts the line anew at a point, the pattern from its beginning.
    void moveTo(double x, double y);
    void lineTo(double x, double y);

private:
    Drawing& drawing_;
    OverlayStyle style_;  // a copy: callers pass temporaries
    int penWidth_;
    double x_ = 0, y_ = 0;
    int dash_ = 0;         // which entry of the pattern the pen is in
    double left_ = 0;      // pixels of it still to go
};
