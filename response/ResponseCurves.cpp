#include "ResponseChart.h"

#include "ChartMeasures.h"
#include "ChartStyle.h"
#include "FigureFields.h"
#include "ResponseSeries.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace chartMeasures;
using namespace chartStyle;

namespace {

std::optional<double> valueOf(const ResponsePoint& p, const char* field) { return figureField(field).value(p.figures); }

}  // namespace

void ResponseChart::paintSeries(QPainter& p, const Layout& l, const Series& s) const
{
    const QRectF panel = s.upper ? l.upper : l.lower;
    const ChartAxis& axis = s.upper ? (s.leftAxis ? l.swr : l.ohm) : (s.leftAxis ? l.db : l.grad);
    p.save();
    p.setClipRect(panel.adjusted(-4, -4, 4, 4));
    p.setPen(curvePen(s.colour, s.dashes));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    bool offen = false;
    std::vector<QPointF> punkte;
    for (std::size_t k : order_) {
        const std::optional<double> v = valueOf(points_[k], s.field);
        if (!v) {
            offen = false;
            continue;
        }
        // Beyond the panel's edge by its height at most: the clip cuts it, and the painter never meets a huge number.
        const double span = axis.hi - axis.lo;
        const QPointF q(l.xOf(xs_[k]), l.yOf(panel, axis, std::clamp(*v, axis.lo - span, axis.hi + span)));
        if (offen)
            path.lineTo(q);
        else
            path.moveTo(q);
        offen = true;
        punkte.push_back(q);
    }
    p.drawPath(path);
    if (punkte.size() <= std::size_t(markenBis) || punkte.size() == 1)
        for (const QPointF& q : punkte)
            drawMarker(p, q, s.marke, s.colour);
    p.restore();
}

// The 2:1 line and the lowest SWR, with its value and frequency.
void ResponseChart::paintSwrMarks(QPainter& p, const Layout& l) const
{
    const QFontMetricsF fm(p.font());
    const ResponsePoint* best = nullptr;
    std::size_t bestK = 0;
    for (std::size_t k : order_)
        if (points_[k].figures.swr && (!best || *points_[k].figures.swr < *best->figures.swr)) {
            best = &points_[k];
            bestK = k;
        }
    p.setPen(schwarz);
    if (!best) {
        const QString text = swrNote();
        const QRectF box(l.upper.center() - QPointF(fm.horizontalAdvance(text) / 2 + 4, fm.height() / 2),
                         QSizeF(fm.horizontalAdvance(text) + 8, fm.height()));
        p.fillRect(box, Qt::white);
        p.drawText(box, Qt::AlignCenter, text);
        return;
    }
    const double y2 = l.yOf(l.upper, l.swr, 2);
    QPen strich(schwarz, 1);
    strich.setDashPattern({6, 3});
    p.setPen(strich);
    p.drawLine(QPointF(l.upper.left(), y2), QPointF(l.upper.right(), y2));
    p.setPen(schwarz);
    p.drawText(QRectF(l.upper.left() + 4, y2 - 15, 120, 14), Qt::AlignLeft | Qt::AlignBottom, tr("SWR 2:1"));

    const QPointF c(l.xOf(xs_[bestK]), l.yOf(l.upper, l.swr, *best->figures.swr));
    p.setPen(QPen(schwarz, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 7, 7);
    const QString text = tr("Minimum SWR %1 bei %2")
                             .arg(figureField("swr").text(best->figures), best->name);
    // Below the lowest point, where no SWR curve runs.
    const double w = fm.horizontalAdvance(text) + 4;
    const double x = std::clamp(c.x() - w / 2, l.upper.left() + 2, l.upper.right() - w - 2);
    double y = c.y() + 10;
    if (y + fm.height() > l.upper.bottom())
        y = c.y() - 10 - fm.height();
    const QRectF box(x, y, w, fm.height());
    p.fillRect(box, Qt::white);
    p.setPen(schwarz);
    p.drawText(box, Qt::AlignCenter, text);
}

// The measurement's SWR, R and X in the colours of the run's, thin and dashed, without markers.
void ResponseChart::paintMeasured(QPainter& p, const Layout& l) const
{
    if (measured_.empty())
        return;
    p.save();
    p.setClipRect(l.upper.adjusted(-4, -4, 4, 4));
    p.setBrush(Qt::NoBrush);
    const auto curve = [&](const QColor& colour, const ChartAxis& axis, auto value) {
        const double span = axis.hi - axis.lo;
        QPainterPath path;
        bool offen = false;
        // A network analyser's 10,001 points on a few hundred pixels: of the points
        // of one pixel column the first, the lowest, the highest and the last draw the same line.
        std::vector<QPointF> spalte;
        const auto flush = [&] {
            if (spalte.empty())
                return;
            const auto [lo, hi] = std::minmax_element(spalte.begin(), spalte.end(),
                                                      [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
            const QPointF keep[] = {spalte.front(), lo < hi ? *lo : *hi, lo < hi ? *hi : *lo, spalte.back()};
            for (const QPointF& q : keep) {
                offen ? path.lineTo(q) : path.moveTo(q);
                offen = true;
            }
            spalte.clear();
        };
        for (const MeasuredPoint& m : measured_) {
            const std::optional<double> v = value(m);
            if (!v) {
                flush();
                offen = false;
                continue;
            }
            const QPointF q(l.xOf(m.mhz), l.yOf(l.upper, axis, std::clamp(*v, axis.lo - span, axis.hi + span)));
            if (!spalte.empty() && std::floor(q.x()) != std::floor(spalte.front().x()))
                flush();
            spalte.push_back(q);
        }
        flush();
        p.setPen(measuredPen(colour));
        p.drawPath(path);
    };
    curve(orange, l.ohm, [](const MeasuredPoint& m) { return std::optional<double>(m.r); });
    curve(blaugruen, l.ohm, [](const MeasuredPoint& m) { return std::optional<double>(m.x); });
    curve(blau, l.swr, [](const MeasuredPoint& m) { return m.swr; });
    p.restore();
}

// The 2:1 bands shaded, each resonance a short line at the foot of the upper panel.
void ResponseChart::paintBands(QPainter& p, const Layout& l) const
{
    p.save();
    p.setClipRect(l.upper);
    for (const GroundBands& g : bands_)
        for (const SwrBand& b : g.figures.bands) {
            const double x0 = l.xOf(b.from), x1 = l.xOf(b.to);
            p.fillRect(QRectF(x0, l.upper.top() + 1, x1 - x0, l.upper.height() - 1), bandFarbe);
        }
    p.setPen(QPen(blaugruen, 2));
    for (const GroundBands& g : bands_)
        for (double f : g.figures.resonances) {
            const double x = l.xOf(f);
            p.drawLine(QPointF(x, l.upper.bottom()), QPointF(x, l.upper.bottom() - 10));
        }
    p.restore();
}
