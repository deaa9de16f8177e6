#pragma once

#include "LevelScale.h"
#include "Polarisation.h"

#include <QString>

// Which scale the cursor is read off: polar, or the one- or two-panel
// cartesian grid.
enum class ReadoutScale { Polar, Cartesian, CartesianHV };

// What the status bar shows under the cursor: the angle cut down to a whole
// degree and the level cut down to a tenth of a dB.
struct CursorReading {
    float angle;
    float level;
    bool rightPanel = false;  // in the cartesian H + V grid: over the V panel
};

// Angle and level at pixel (x, y) of a drawing area of the given size. The
// polar angle grows counter-clockwise from the right of the centre.
CursorReading cursorReading(float x, float y, ReadoutScale scale, float radius, float width, float height);

// What else the readout follows: the level scale of the view, and whether
// the H cut's angle is read as a compass bearing (0 north, clockwise): on the
// polar grid from the top, on the cartesian axis from its middle.
struct ReadoutView {
    LevelScale skala;
    bool kompass = false;
};
CursorReading cursorReading(float x, float y, ReadoutScale scale, float radius, float width, float height,
                            const ReadoutView& ansicht);

// Panel texts: number text followed by "° " and by "dB".
QString angleText(float angle);
QString levelText(float level);

// The ellipse there, for the panel of the plane: "AV 1.3 dB rechts", "linear",
// empty where the direction has none.
QString axialRatioText(const Ellipse& e);
