#include "ResponseChart.h"

#include "ChartMeasures.h"
#include "ChartStyle.h"

#include <QFontMetricsF>
#include <QPainter>

using namespace chartMeasures;
using namespace chartStyle;

void ResponseChart::paintPanel(QPainter& p, const Layout& l, const QRectF& panel, const ChartAxis& left,
                               const ChartAxis& right, bool rightAxis) const
{
    const QFontMetricsF fm(p.font());
    p.setPen(gridPen());
    for (double v : left.ticks())
        p.drawLine(QPointF(panel.left(), l.yOf(panel, left, v)), QPointF(panel.right(), l.yOf(panel, left, v)));
    for (double v : l.x.ticks())
        p.drawLine(QPointF(l.xOf(v), panel.top()), QPointF(l.xOf(v), panel.bottom()));

    p.setPen(QPen(schwarz, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(panel);
    const double h = fm.height();
    for (double v : left.ticks()) {
        const double y = l.yOf(panel, left, v);
        p.drawLine(QPointF(panel.left() - 4, y), QPointF(panel.left(), y));
        p.drawText(QRectF(0, y - h / 2, panel.left() - 6, h), Qt::AlignRight | Qt::AlignVCenter,
                   number(v, left.decimals()));
    }
    if (rightAxis)
        for (double v : right.ticks()) {
            const double y = l.yOf(panel, right, v);
            p.drawLine(QPointF(panel.right(), y), QPointF(panel.right() + 4, y));
            p.drawText(QRectF(panel.right() + 6, y - h / 2, achsenRand - 6, h), Qt::AlignLeft | Qt::AlignVCenter,
                       number(v, right.decimals()));
        }
    for (double v : l.x.ticks()) {
        const double x = l.xOf(v);
        p.drawLine(QPointF(x, panel.bottom()), QPointF(x, panel.bottom() + 4));
        p.drawText(QRectF(x - 40, panel.bottom() + 3, 80, zahlenHoehe - 2), Qt::AlignHCenter | Qt::AlignTop,
                   number(v, byNumber_ ? 0 : l.x.decimals()));
    }
}

// The file on the left, the band figures on the right as far as they fit.
void ResponseChart::paintTitle(QPainter& p, const QSize& size) const
{
    const QFontMetricsF fm(p.font());
    const QRectF row(seitenRand, 2, size.width() - 2 * seitenRand, titelHoehe - 4);
    const QString title = tr("Frequenzgang: %1").arg(title_);
    p.setPen(schwarz);
    p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, title);
    const double frei = row.width() - fm.horizontalAdvance(title) - 24;
    if (const QString band = bandText(); !band.isEmpty() && frei > 40)
        p.drawText(row, Qt::AlignRight | Qt::AlignVCenter, fm.elidedText(band, Qt::ElideRight, frei));
}
