#pragma once

#include <QColor>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QVector>

class QPainter;

// The look both charts share: Okabe and Ito's colours, which readers with any
// colour vision tell apart, the markers, the pens and the number texts.
namespace chartStyle {

inline const QColor blau(0x00, 0x72, 0xB2);
inline const QColor orange(0xE6, 0x9F, 0x00);
inline const QColor blaugruen(0x00, 0x9E, 0x73);
inline const QColor zinnober(0xD5, 0x5E, 0x00);
inline const QColor purpur(0xCC, 0x79, 0xA7);
inline const QColor himmelblau(0x56, 0xB4, 0xE9);
inline const QColor weinrot(0x88, 0x22, 0x55);
inline const QColor schwarz(0, 0, 0);
inline const QColor grau(128, 128, 128);
inline const QColor bandFarbe(0xDD, 0xEE, 0xF8);  // under the 2:1 bands

enum class Marke { Kreis, Quadrat, Dreieck, Raute, Kreuz, Ring };

QPen curvePen(const QColor& colour, const QVector<qreal>& dashes, double width = 2);
// The measurement's curves: thin, with short dashes, beside the run's.
QPen measuredPen(const QColor& colour);
void drawMarker(QPainter& p, const QPointF& c, Marke m, const QColor& colour);
// The grid as the diagrams draw it: a grey dot every few pixels.
QPen gridPen();
QString number(double v, int decimals);

}  // namespace chartStyle
