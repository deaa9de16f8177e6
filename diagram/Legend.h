#pragma once

#include "OverlayStyles.h"

#include <QString>

#include <vector>

class CanvasLabel;
class Drawing;

// One row of a legend: its text and the sample of its line, one stroke per
// style side by side (the main pattern shows its H and V colours).
struct LegendEntry {
    std::vector<OverlayStyle> samples;
    QString text;
};

// A legend on the drawing, in its lower left corner above the angle axis,
// where the cartesian views hold the weakest levels and the polar ones lie
// outside the circle: a white box of rows, each its text in a label and the
// sample of its line right of it; a text too long for the box loses its middle. Its labels are made at its first use, so a
// drawing that never shows one has none of them.
class Legend {
public:
    explicit Legend(Drawing& drawing);

    void show(const std::vector<LegendEntry>& entries);
    void hide();
    // The labels of the rows shown, from the top.
    std::vector<const CanvasLabel*> rows() const;

private:
    CanvasLabel* row(std::size_t k);

    Drawing& drawing_;
    std::vector<CanvasLabel*> labels_;
    std::size_t shown_ = 0;
};
