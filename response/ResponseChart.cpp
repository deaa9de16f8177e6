#include "ResponseChart.h"

#include "ChartPens.h"
#include "FigureFields.h"
#include "FixedText.h"
#include "ShippedFonts.h"
#include "Swr.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <string_view>
#include <cmath>
#include <numeric>

namespace {

// Okabe and Ito's colours, which readers with any colour vision tell apart;
// each curve has a dash pattern and a marker of its own as well.
const QColor blau(0x00, 0x72, 0xB2);
const QColor orange(0xE6, 0x9F, 0x00);
const QColor blaugruen(0x00, 0x9E, 0x73);
const QColor zinnober(0xD5, 0x5E, 0x00);
const QColor purpur(0xCC, 0x79, 0xA7);
const QColor himmelblau(0x56, 0xB4, 0xE9);
const QColor weinrot(0x88, 0x22, 0x55);

constexpr double seitenRand = 8;
constexpr double achsenRand = 56;   // left and right of the panels, for the numbers
constexpr double titelHoehe = 22;
constexpr double kopfHoehe = 24;    // above a panel: axis titles and legend, clear of the top number
constexpr double zahlenHoehe = 16;  // under a panel: the frequencies
constexpr double swrOben = 10;      // SWR beyond it leaves the panel
constexpr int markenBis = 40;       // points get a marker up to this many
constexpr double maxAchse = 1e9;    // values beyond it widen no axis: they leave the panel

// The context lupdate files these texts under: tr() inside the class.
QString tr(const char* text) { return QCoreApplication::translate("ResponseChart", text); }

using chart::curvePen;
using chart::drawMarker;
using chart::gridPen;
using chart::Marke;
using chart::number;
using chart::schwarz;

}  // namespace

struct ResponseChart::Series {
    const char* field;
    QString legend;
    QColor colour;
    QVector<qreal> dashes;  // empty: solid
    Marke marke;
    bool upper;
    bool leftAxis;
};

namespace {

std::optional<double> valueOf(const ResponsePoint& p, const char* field) { return figureField(field).value(p.figures); }

}  // namespace

ResponseChart::ResponseChart(std::vector<ResponsePoint> points, const QString& title)
    : points_(std::move(points)), title_(title)
{
    byNumber_ = std::any_of(points_.begin(), points_.end(), [](const ResponsePoint& p) { return !p.mhz; });
    for (const ResponsePoint& p : points_)
        xs_.push_back(byNumber_ ? double(p.index + 1) : *p.mhz);
    order_.resize(points_.size());
    std::iota(order_.begin(), order_.end(), std::size_t(0));
    std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) { return xs_[a] < xs_[b]; });
}

double ResponseChart::Layout::xOf(double value) const
{
    return upper.left() + x.fraction(value) * upper.width();
}

double ResponseChart::Layout::yOf(const QRectF& panel, const ChartAxis& axis, double value) const
{
    return panel.bottom() - axis.fraction(value) * panel.height();
}

ResponseChart::Layout ResponseChart::layout(const QSize& size) const
{
    Layout l;
    const double links = achsenRand;
    const double breite = std::max(10.0, size.width() - 2 * achsenRand);
    const double frei = size.height() - titelHoehe - 2 * kopfHoehe - 2 * zahlenHoehe - zahlenHoehe - seitenRand;
    const double oben = std::max(10.0, frei * 0.55);
    const double unten = std::max(10.0, frei - oben);
    l.upper = QRectF(links, titelHoehe + kopfHoehe, breite, oben);
    l.lower = QRectF(links, l.upper.bottom() + zahlenHoehe + kopfHoehe, breite, unten);

    double xlo = INFINITY, xhi = -INFINITY;
    for (double v : xs_) {
        xlo = std::min(xlo, v);
        xhi = std::max(xhi, v);
    }
    l.x = exactAxis(xlo, xhi, std::max(2, int(breite / 90)));

    double swrMax = 3, ohmLo = 0, ohmHi = 0, dbLo = INFINITY, dbHi = -INFINITY, gradHi = 0;
    for (const ResponsePoint& p : points_) {
        if (p.figures.swr)
            swrMax = std::max(swrMax, std::min(*p.figures.swr, swrOben));
        for (const auto& v : {p.figures.impedanceR, p.figures.impedanceX})
            if (v && std::abs(*v) <= maxAchse) {
                ohmLo = std::min(ohmLo, *v);
                ohmHi = std::max(ohmHi, *v);
            }
        if (p.figures.takeOff)
            gradHi = std::max(gradHi, double(*p.figures.takeOff));
        for (const auto& v : {p.figures.maxGainDbi, p.figures.frontToBack, p.figures.axialRatioDb})
            if (v && std::abs(*v) <= maxAchse) {
                dbLo = std::min(dbLo, *v);
                dbHi = std::max(dbHi, *v);
            }
    }
    const ChartAxis s = roundedAxis(1, swrMax, 5);
    l.swr = {1, s.hi, s.step};
    l.ohm = roundedAxis(ohmLo, ohmHi, 5);
    l.db = roundedAxis(dbLo, dbHi, 5);
    l.grad = roundedAxis(0, std::max(10.0, gradHi), 5);
    return l;
}

bool ResponseChart::hasImpedance() const
{
    return std::any_of(points_.begin(), points_.end(), [](const ResponsePoint& p) { return p.figures.impedanceR; });
}

QString ResponseChart::swrNote() const
{
    if (std::any_of(points_.begin(), points_.end(), [](const ResponsePoint& p) { return p.figures.swr; }))
        return {};
    if (hasImpedance())
        return tr("SWR an jeder Frequenz über %1").arg(number(maxSwr, 3));
    return tr("keine Eingangsimpedanz in der Datei");
}

bool ResponseChart::hasAxialRatio() const
{
    return std::any_of(points_.begin(), points_.end(), [](const ResponsePoint& p) { return p.figures.axialRatioDb; });
}

bool ResponseChart::hasTakeOff() const
{
    return std::any_of(points_.begin(), points_.end(), [](const ResponsePoint& p) { return p.figures.takeOff; });
}

const ResponsePoint* ResponseChart::point(int index) const
{
    for (const ResponsePoint& p : points_)
        if (p.index == index)
            return &p;
    return nullptr;
}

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

void ResponseChart::paintLegend(QPainter& p, const QRectF& panel, const std::vector<const Series*>& series) const
{
    const QFontMetricsF fm(p.font());
    double breite = 0;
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
}

void ResponseChart::paint(QPainter& p, const QSize& size, std::optional<int> marked) const
{
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    p.setFont(windowFont());
    const Layout l = layout(size);
    const QFontMetricsF fm(p.font());

    p.setPen(schwarz);
    p.drawText(QRectF(seitenRand, 2, size.width() - 2 * seitenRand, titelHoehe - 4), Qt::AlignLeft | Qt::AlignVCenter,
               tr("Frequenzgang: %1").arg(title_));
    paintPanel(p, l, l.upper, l.swr, l.ohm, hasImpedance());
    paintPanel(p, l, l.lower, l.db, l.grad, hasTakeOff());
    p.setPen(schwarz);
    const double kopf = kopfHoehe - 8;
    const std::optional<double> z0 = points_.empty() ? std::nullopt : points_.front().figures.swrZ0;
    p.drawText(QRectF(seitenRand, l.upper.top() - kopfHoehe, 200, kopf), Qt::AlignLeft | Qt::AlignVCenter,
               z0 ? tr("SWR an %1 Ω").arg(number(*z0, 2)) : tr("SWR"));
    if (hasImpedance())
        p.drawText(QRectF(l.upper.right() - 40, l.upper.top() - kopfHoehe, achsenRand + 40 - 4, kopf),
                   Qt::AlignRight | Qt::AlignVCenter, tr("R, X in Ω"));
    p.drawText(QRectF(seitenRand, l.lower.top() - kopfHoehe, 200, kopf), Qt::AlignLeft | Qt::AlignVCenter,
               tr("dBi, dB"));
    if (hasTakeOff())
        p.drawText(QRectF(l.lower.right() - 40, l.lower.top() - kopfHoehe, achsenRand + 40 - 4, kopf),
                   Qt::AlignRight | Qt::AlignVCenter, tr("Erhebung in °"));
    p.drawText(QRectF(l.lower.left(), l.lower.bottom() + zahlenHoehe, l.lower.width(), fm.height() + 2),
               Qt::AlignHCenter | Qt::AlignTop, byNumber_ ? tr("Frequenz (Nummer)") : tr("Frequenz in MHz"));

    if (const ResponsePoint* m = marked ? point(*marked) : nullptr) {
        const double x = l.xOf(xs_[std::size_t(m - points_.data())]);
        p.setPen(QPen(schwarz, 1));
        for (const QRectF& panel : {l.upper, l.lower})
            p.drawLine(QPointF(x, panel.top()), QPointF(x, panel.bottom()));
    }

    const std::vector<Series> alle = series();
    std::vector<const Series*> oben, unten;
    for (const Series& s : alle) {
        if (!s.upper && !s.leftAxis && !hasTakeOff())
            continue;  // free space: no take-off
        if (s.field == std::string_view("axial_ratio_db") && !hasAxialRatio())
            continue;  // read without --polarisation, or no field columns
        (s.upper ? oben : unten).push_back(&s);
        paintSeries(p, l, s);
    }
    paintSwrMarks(p, l);
    paintLegend(p, l.upper, oben);
    paintLegend(p, l.lower, unten);
}

QImage ResponseChart::image(const QSize& size, std::optional<int> marked) const
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    paint(painter, size, marked);
    return image;
}

std::optional<int> ResponseChart::frequencyAt(const QSize& size, const QPointF& point) const
{
    const Layout l = layout(size);
    const auto auf = [&](const QRectF& r) { return r.adjusted(-6, -6, 6, 6).contains(point); };
    if (points_.empty() || (!auf(l.upper) && !auf(l.lower)))
        return std::nullopt;
    std::size_t best = 0;
    for (std::size_t k = 1; k < points_.size(); ++k)
        if (std::abs(l.xOf(xs_[k]) - point.x()) < std::abs(l.xOf(xs_[best]) - point.x()))
            best = k;
    return points_[best].index;
}

QString ResponseChart::readout(int index) const
{
    const ResponsePoint* p = point(index);
    if (!p)
        return {};
    const auto text = [p](const char* field) {
        const QString t = figureField(field).text(p->figures);
        return t.isEmpty() ? QStringLiteral("–") : t;
    };
    return tr("%1: SWR %2, R %3 Ω, X %4 Ω, Gewinn %5 dBi, F/B %6 dB, Erhebung %7°")
        .arg(p->name, text("swr"), text("impedance_r_ohm"), text("impedance_x_ohm"), text("max_dbi"), text("fb_db"),
             text("takeoff_deg"));
}

std::vector<ResponseChart::Series> ResponseChart::series()
{
    return {
        {"impedance_r_ohm", tr("R"), orange, {5, 3}, Marke::Quadrat, true, false},
        {"impedance_x_ohm", tr("X"), blaugruen, {1.5, 2}, Marke::Dreieck, true, false},
        {"swr", tr("SWR"), blau, {}, Marke::Kreis, true, true},
        {"max_dbi", tr("Gewinn in dBi"), zinnober, {}, Marke::Raute, false, true},
        {"fb_db", tr("F/B in dB"), purpur, {5, 3}, Marke::Kreuz, false, true},
        {"takeoff_deg", tr("Erhebung in °"), himmelblau, {7, 2, 1.5, 2}, Marke::Ring, false, false},
        {"axial_ratio_db", tr("Achsenverhältnis in dB"), weinrot, {2, 2}, Marke::Quadrat, false, true},
    };
}
