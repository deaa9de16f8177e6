#pragma once

#include <QColor>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QVector>

class QPainter;

// The pens, markers and numbers the frequency-response charts share.
namespace chart {

enum class Marke { Kreis, Quadrat, Dreieck, Raute, Kreuz, Ring };

inline const QColor schwarz(0, 0, 0);
inline const QColor grau(128, 128, 128);

QPen curvePen(const QColor& colour, const QVector<qreal>& dashes);
void drawMarker(QPainter& p, const QPointF& c, Marke m, const QColor& colour);
// The grid as the diagrams draw it: a grey dot every few pixels.
QPen gridPen();
QString number(double v, int decimals);

}  // namespace chart
