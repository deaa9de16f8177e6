#pragma once

#include "ChartStyle.h"
#include "ResponseChart.h"

#include <QString>
#include <QVector>

// A curve of the frequency-response chart: the figure it shows and its look.
struct ResponseChart::Series {
    const char* field;
    QString legend;
    QColor colour;
    QVector<qreal> dashes;  // empty: solid
    chartStyle::Marke marke;
    bool upper;
    bool leftAxis;
};

