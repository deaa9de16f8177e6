#include "ChartStyle.h"

#include "FixedText.h"

#include <QPainter>
#include <QPolygonF>

namespace chartStyle {

QPen curvePen(const QColor& colour, const QVector<qreal>& dashes, double width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (!dashes.isEmpty())
        pen.setDashPattern(dashes);
    return pen;
}

QPen measuredPen(const QColor& colour) { return curvePen(colour, {3, 2}, 1.2); }

void drawMarker(QPainter& p, const QPointF& c, Marke m, const QColor& colour)
{
    p.save();
    p.setPen(QPen(colour, 1));
    p.setBrush(colour);
    const double r = 3;
    switch (m) {
    case Marke::Kreis:
        p.drawEllipse(c, r, r);
        break;
    case Marke::Quadrat:
        p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
        break;
    case Marke::Dreieck:
        p.drawPolygon(QPolygonF({{c.x(), c.y() - r - 1}, {c.x() + r + 1, c.y() + r}, {c.x() - r - 1, c.y() + r}}));
        break;
    case Marke::Raute:
        p.drawPolygon(QPolygonF({{c.x(), c.y() - r - 1}, {c.x() + r + 1, c.y()}, {c.x(), c.y() + r + 1},
                                 {c.x() - r - 1, c.y()}}));
        break;
    case Marke::Ring:
        p.setBrush(Qt::white);
        p.setPen(QPen(colour, 1.5));
        p.drawEllipse(c, r + 0.5, r + 0.5);
        break;
    case Marke::Kreuz:
        p.setPen(QPen(colour, 2));
        p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
        p.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() - r));
        break;
    }
    p.restore();
}

QPen gridPen()
{
    QPen pen(grau, 1);
    pen.setDashPattern({1, 4});
    return pen;
}

QString number(double v, int decimals) { return QString::fromStdString(fixedText(v, decimals)); }

}  // namespace chartStyle
