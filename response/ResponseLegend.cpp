#include "ResponseChart.h"

#include "ChartMeasures.h"
#include "ChartStyle.h"
#include "ResponseSeries.h"

#include <QFontMetricsF>
#include <QPainter>

using namespace chartMeasures;
using namespace chartStyle;

// The curves of the panel, and the measurement's as one entry: its three thin lines and "gemessen".
void ResponseChart::paintLegend(QPainter& p, const QRectF& panel, const std::vector<const Series*>& series,
                                bool measured) const
{
    const QFontMetricsF fm(p.font());
    const QString gemessen = tr("gemessen");
    double breite = measured ? 30 + fm.horizontalAdvance(gemessen) + 14 : 0;
    for (const Series* s : series)
        breite += 30 + fm.horizontalAdvance(s->legend) + 14;
    double x = panel.center().x() - breite / 2;
    const double y = panel.top() - kopfHoehe + (kopfHoehe - 8) / 2;
    for (const Series* s : series) {
        p.setPen(curvePen(s->colour, s->dashes));
        p.drawLine(QPointF(x, y), QPointF(x + 26, y));
        drawMarker(p, QPointF(x + 13, y), s->marke, s->colour);
        p.setPen(schwarz);
        p.drawText(QRectF(x + 30, y - fm.height() / 2, fm.horizontalAdvance(s->legend) + 2, fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, s->legend);
        x += 30 + fm.horizontalAdvance(s->legend) + 14;
    }
    if (!measured)
        return;
    const QColor farben[] = {blau, orange, blaugruen};
    for (int k = 0; k < 3; ++k) {
        p.setPen(measuredPen(farben[k]));
        p.drawLine(QPointF(x, y - 4 + 4 * k), QPointF(x + 26, y - 4 + 4 * k));
    }
    p.setPen(schwarz);
    p.drawText(QRectF(x + 30, y - fm.height() / 2, fm.horizontalAdvance(gemessen) + 2, fm.height()),
               Qt::AlignLeft | Qt::AlignVCenter, gemessen);
}
