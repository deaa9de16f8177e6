#include "RunsChart.h"

#include "ChartStyle.h"
#include "FigureFields.h"
#include "OverlayStyles.h"
#include "ResponseChart.h"
#include "ShippedFonts.h"
#include "Swr.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double seitenRand = 8;
constexpr double achsenRand = 56;
constexpr double titelHoehe = 22;
constexpr double legendenZeile = 18;
constexpr double kopfHoehe = 18;    // above a panel: its quantity
constexpr double zahlenHoehe = 16;  // under a panel: the frequencies
constexpr double swrOben = 10;
constexpr double maxAchse = 1e9;
constexpr int markenBis = 40;

QString tr(const char* text) { return QCoreApplication::translate("RunsChart", text); }

constexpr chartStyle::Marke marken[] = {chartStyle::Marke::Kreis, chartStyle::Marke::Quadrat, chartStyle::Marke::Dreieck,
                                   chartStyle::Marke::Raute, chartStyle::Marke::Kreuz,   chartStyle::Marke::Ring};

chartStyle::Marke markeOf(std::size_t run) { return marken[run % std::size(marken)]; }
QColor colourOf(std::size_t run) { return QColor(overlayStyle(int(run)).colour); }
QPen penOf(std::size_t run) { return chartStyle::curvePen(colourOf(run), overlayStyle(int(run)).penDashes(2)); }

}  // namespace

struct RunsChart::Panel {
    QRectF area;
    const char* field;
    QString title;
    ChartAxis axis;
    bool swrLine;
};

RunsChart::RunsChart(std::vector<Run> runs) : runs_(std::move(runs))
{
    double lo = INFINITY, hi = -INFINITY;
    for (const Run& r : runs_)
        for (const ResponsePoint& p : r.points)
            byNumber_ = byNumber_ || !p.mhz;
    for (const Run& r : runs_)
        for (const ResponsePoint& p : r.points) {
            lo = std::min(lo, xAt(p));
            hi = std::max(hi, xAt(p));
        }
    x_ = exactAxis(lo, hi, 8);
}

double RunsChart::xAt(const ResponsePoint& p) const { return byNumber_ ? double(p.index + 1) : *p.mhz; }

double RunsChart::xOf(const QRectF& panel, double x) const { return panel.left() + x_.fraction(x) * panel.width(); }

// The runs side by side, in as many rows as they need; the height they take.
double RunsChart::paintLegend(QPainter& p, const QSize& size, double top) const
{
    const QFontMetricsF fm(p.font());
    const double rechts = size.width() - achsenRand;
    double x = achsenRand, y = top + legendenZeile / 2;
    for (std::size_t k = 0; k < runs_.size(); ++k) {
        const QString& text = runs_[k].title;
        const double breite = 34 + fm.horizontalAdvance(text) + 16;
        if (x > achsenRand && x + breite > rechts) {
            x = achsenRand;
            y += legendenZeile;
        }
        p.setPen(penOf(k));
        p.drawLine(QPointF(x, y), QPointF(x + 30, y));
        chartStyle::drawMarker(p, QPointF(x + 15, y), markeOf(k), colourOf(k));
        p.setPen(chartStyle::schwarz);
        p.drawText(QRectF(x + 34, y - fm.height() / 2, fm.horizontalAdvance(text) + 2, fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, text);
        x += breite;
    }
    return y + legendenZeile / 2 - top;
}

void RunsChart::paintPanel(QPainter& p, const Panel& panel) const
{
    const QFontMetricsF fm(p.font());
    const QRectF& a = panel.area;
    const ChartAxis& axis = panel.axis;
    const auto yOf = [&](double v) { return a.bottom() - axis.fraction(v) * a.height(); };
    p.setPen(chartStyle::gridPen());
    for (double v : axis.ticks())
        p.drawLine(QPointF(a.left(), yOf(v)), QPointF(a.right(), yOf(v)));
    for (double v : x_.ticks())
        p.drawLine(QPointF(xOf(a, v), a.top()), QPointF(xOf(a, v), a.bottom()));
    p.setPen(QPen(chartStyle::schwarz, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(a);
    p.drawText(QRectF(seitenRand, a.top() - kopfHoehe, 300, kopfHoehe - 2), Qt::AlignLeft | Qt::AlignVCenter,
               panel.title);
    const double h = fm.height();
    for (double v : axis.ticks()) {
        p.drawLine(QPointF(a.left() - 4, yOf(v)), QPointF(a.left(), yOf(v)));
        p.drawText(QRectF(0, yOf(v) - h / 2, a.left() - 6, h), Qt::AlignRight | Qt::AlignVCenter,
                   chartStyle::number(v, axis.decimals()));
    }
    for (double v : x_.ticks()) {
        const double x = xOf(a, v);
        p.drawLine(QPointF(x, a.bottom()), QPointF(x, a.bottom() + 4));
        p.drawText(QRectF(x - 40, a.bottom() + 3, 80, zahlenHoehe - 2), Qt::AlignHCenter | Qt::AlignTop,
                   chartStyle::number(v, byNumber_ ? 0 : x_.decimals()));
    }
    if (panel.swrLine) {
        QPen strich(chartStyle::schwarz, 1);
        strich.setDashPattern({6, 3});
        p.setPen(strich);
        p.drawLine(QPointF(a.left(), yOf(2)), QPointF(a.right(), yOf(2)));
    }

    p.save();
    p.setClipRect(a.adjusted(-4, -4, 4, 4));
    const double span = axis.hi - axis.lo;
    for (std::size_t k = 0; k < runs_.size(); ++k) {
        std::vector<const ResponsePoint*> order;
        for (const ResponsePoint& q : runs_[k].points)
            order.push_back(&q);
        std::stable_sort(order.begin(), order.end(),
                         [this](const ResponsePoint* l, const ResponsePoint* r) { return xAt(*l) < xAt(*r); });
        QPainterPath path;
        std::vector<QPointF> punkte;
        bool offen = false;
        for (const ResponsePoint* q : order) {
            const std::optional<double> v = figureField(panel.field).value(q->figures);
            if (!v) {
                offen = false;
                continue;
            }
            const QPointF pt(xOf(a, xAt(*q)), yOf(std::clamp(*v, axis.lo - span, axis.hi + span)));
            offen ? path.lineTo(pt) : path.moveTo(pt);
            offen = true;
            punkte.push_back(pt);
        }
        p.setPen(penOf(k));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        if (punkte.size() <= std::size_t(markenBis))
            for (const QPointF& pt : punkte)
                chartStyle::drawMarker(p, pt, markeOf(k), colourOf(k));
    }
    p.restore();
}

void RunsChart::paint(QPainter& p, const QSize& size) const
{
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    p.setFont(windowFont());
    const QFontMetricsF fm(p.font());
    p.setPen(chartStyle::schwarz);
    p.drawText(QRectF(seitenRand, 2, size.width() - 2 * seitenRand, titelHoehe - 4), Qt::AlignLeft | Qt::AlignVCenter,
               tr("Frequenzgänge im Vergleich"));
    const double legende = paintLegend(p, size, titelHoehe);

    // The range of each quantity over every run.
    double swrHi = 3, dbLo[2] = {INFINITY, INFINITY}, dbHi[2] = {-INFINITY, -INFINITY};
    std::optional<double> z0;
    for (const Run& r : runs_)
        for (const ResponsePoint& q : r.points) {
            if (q.figures.swr)
                swrHi = std::max(swrHi, std::min(*q.figures.swr, swrOben));
            if (!z0)
                z0 = q.figures.swrZ0;
            const std::optional<double> db[2] = {q.figures.maxGainDbi, q.figures.frontToBack};
            for (int i = 0; i < 2; ++i)
                if (db[i] && std::abs(*db[i]) <= maxAchse) {
                    dbLo[i] = std::min(dbLo[i], *db[i]);
                    dbHi[i] = std::max(dbHi[i], *db[i]);
                }
        }
    const ChartAxis swr = roundedAxis(1, swrHi, 5);
    // The runs are read for one component, as --polarisation asks.
    Polarisation komponente = Polarisation::Total;
    for (const Run& r : runs_)
        if (komponente == Polarisation::Total)
            komponente = ResponseChart::componentOf(r.points);

    const double oben = titelHoehe + legende + 4;
    const double frei = size.height() - oben - 3 * (kopfHoehe + zahlenHoehe) - fm.height() - seitenRand;
    const double hoehe = std::max(10.0, frei / 3);
    const double breite = std::max(10.0, size.width() - 2 * achsenRand);
    const Panel panels[] = {
        {QRectF(achsenRand, oben + kopfHoehe, breite, hoehe), "swr",
         z0 ? tr("SWR an %1 Ω").arg(chartStyle::number(*z0, 2)) : tr("SWR"), {1, swr.hi, swr.step}, true},
        {QRectF(achsenRand, oben + 2 * kopfHoehe + zahlenHoehe + hoehe, breite, hoehe), "max_dbi",
         ResponseChart::gainLegend(komponente), roundedAxis(dbLo[0], dbHi[0], 5), false},
        {QRectF(achsenRand, oben + 3 * kopfHoehe + 2 * zahlenHoehe + 2 * hoehe, breite, hoehe), "fb_db",
         tr("F/B in dB"), roundedAxis(dbLo[1], dbHi[1], 5), false},
    };
    for (const Panel& panel : panels)
        paintPanel(p, panel);
    const QRectF& letztes = panels[2].area;
    p.setPen(chartStyle::schwarz);
    p.drawText(QRectF(letztes.left(), letztes.bottom() + zahlenHoehe, letztes.width(), fm.height() + 2),
               Qt::AlignHCenter | Qt::AlignTop, byNumber_ ? tr("Frequenz (Nummer)") : tr("Frequenz in MHz"));
}

QImage RunsChart::image(const QSize& size) const
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    paint(painter, size);
    return image;
}
