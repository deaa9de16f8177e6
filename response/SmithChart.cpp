#include "SmithChart.h"

#include "ChartStyle.h"
#include "FigureFields.h"
#include "ShippedFonts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <complex>

using namespace chartStyle;

namespace {

QString tr(const char* text) { return QCoreApplication::translate("SmithChart", text); }

constexpr double rand_ = 40;   // round the circle: its numbers and the marks' texts
constexpr double titel = 24;
constexpr double treffer = 12;  // pixels from a point of the locus that the mouse reads it

std::complex<double> gamma(double r, double x, double z0)
{
    const std::complex<double> z(r / z0, x / z0);
    return (z - 1.0) / (z + 1.0);
}

const double widerstaende[] = {0.2, 0.5, 1, 2, 5};
const double blindwerte[] = {0.2, 0.5, 1, 2, 5};
const double swrKreise[] = {1.5, 2, 3};

}  // namespace

SmithChart::SmithChart(std::vector<ResponsePoint> points, const QString& title, double z0)
    : points_(std::move(points)), title_(title), z0_(z0)
{
    std::vector<const ResponsePoint*> order;
    for (const ResponsePoint& p : points_)
        order.push_back(&p);
    std::stable_sort(order.begin(), order.end(), [](const ResponsePoint* a, const ResponsePoint* b) {
        return a->mhz.value_or(a->index) < b->mhz.value_or(b->index);
    });
    for (const ResponsePoint* p : order) {
        if (!p->figures.impedanceR || !p->figures.impedanceX)
            continue;
        const std::complex<double> g = gamma(*p->figures.impedanceR, *p->figures.impedanceX, z0_);
        if (std::isfinite(g.real()) && std::isfinite(g.imag()))
            locus_.push_back({p->index, p->name, g.real(), g.imag()});
    }
}

void SmithChart::setMeasured(const OnePort& port, const QString& name)
{
    measuredName_ = name;
    measured_.clear();
    for (const PortPoint& p : port.points) {
        const std::complex<double> g = gamma(p.z.r, p.z.x, z0_);
        if (std::isfinite(g.real()) && std::isfinite(g.imag()))
            measured_.push_back({-1, {}, g.real(), g.imag()});
    }
}

QRectF SmithChart::unitCircle(const QSize& size) const
{
    const double r = std::max(10.0, std::min(size.width() - 2 * rand_, size.height() - titel - 2 * rand_) / 2);
    const QPointF c(size.width() / 2.0, titel + (size.height() - titel) / 2.0);
    return {c.x() - r, c.y() - r, 2 * r, 2 * r};
}

QPointF SmithChart::placeOf(const QSize& size, double re, double im) const
{
    const QRectF u = unitCircle(size);
    return {u.center().x() + re * u.width() / 2, u.center().y() - im * u.height() / 2};
}

void SmithChart::paintGrid(QPainter& p, const QSize& size) const
{
    const QRectF u = unitCircle(size);
    const double s = u.width() / 2;
    const QPointF c = u.center();
    QPainterPath rand;
    rand.addEllipse(u);
    p.save();
    p.setClipPath(rand);
    p.setPen(QPen(grau, 1));
    p.setBrush(Qt::NoBrush);
    for (double r : widerstaende) {
        const double rr = 1 / (1 + r);
        p.drawEllipse(placeOf(size, r / (1 + r), 0), rr * s, rr * s);
    }
    for (double x : blindwerte)
        for (double sign : {1.0, -1.0}) {
            const double rr = 1 / x;
            p.drawEllipse(placeOf(size, 1, sign / x), rr * s, rr * s);
        }
    p.drawLine(QPointF(u.left(), c.y()), QPointF(u.right(), c.y()));
    QPen swr(schwarz, 1);
    swr.setDashPattern({4, 3});
    p.setPen(swr);
    for (double v : swrKreise) {
        const double g = (v - 1) / (v + 1);
        p.drawEllipse(c, g * s, g * s);
    }
    p.restore();
    p.setPen(QPen(schwarz, 1.5));
    p.drawEllipse(u);

    const QFontMetricsF fm(p.font());
    p.setPen(schwarz);
    for (double r : widerstaende) {
        const QPointF q = placeOf(size, (r - 1) / (r + 1), 0);
        p.drawText(QRectF(q.x() + 2, q.y() + 1, 40, fm.height()), Qt::AlignLeft | Qt::AlignTop,
                   number(r * z0_, r * z0_ < 10 ? 1 : 0));
    }
    for (double x : blindwerte)
        for (double sign : {1.0, -1.0}) {
            const std::complex<double> g = gamma(0, sign * x * z0_, z0_);
            const QPointF q = placeOf(size, g.real() * 1.06, g.imag() * 1.06);
            p.drawText(QRectF(q.x() - 30, q.y() - fm.height() / 2, 60, fm.height()), Qt::AlignCenter,
                       (sign > 0 ? QStringLiteral("+j") : QStringLiteral("−j")) + number(x * z0_, x * z0_ < 10 ? 1 : 0));
        }
    for (double v : swrKreise) {
        const double g = (v - 1) / (v + 1);
        const QPointF q = placeOf(size, -g * std::sqrt(0.5), -g * std::sqrt(0.5));
        p.drawText(QRectF(q.x() - 50, q.y(), 48, fm.height()), Qt::AlignRight | Qt::AlignTop,
                   tr("SWR %1").arg(number(v, v == std::floor(v) ? 0 : 1)));
    }
}

void SmithChart::paintLocus(QPainter& p, const QSize& size, const std::vector<Locus>& locus, const QPen& pen) const
{
    QPainterPath path;
    QPointF last;
    for (std::size_t k = 0; k < locus.size(); ++k) {
        const QPointF q = placeOf(size, locus[k].re, locus[k].im);
        // A measurement's 10,001 points: those within half a pixel of the last drawn add nothing.
        if (k > 0 && k + 1 < locus.size() && std::abs(q.x() - last.x()) < 0.5 && std::abs(q.y() - last.y()) < 0.5)
            continue;
        k == 0 ? path.moveTo(q) : path.lineTo(q);
        last = q;
    }
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The ends and the SWR minimum of the run's locus, each with its frequency; the marked one ringed.
void SmithChart::paintMarks(QPainter& p, const QSize& size, std::optional<int> marked) const
{
    if (locus_.empty())
        return;
    const auto abs2 = [](const Locus& l) { return l.re * l.re + l.im * l.im; };
    const Locus* best = &*std::min_element(locus_.begin(), locus_.end(),
                                           [&](const Locus& a, const Locus& b) { return abs2(a) < abs2(b); });
    const QFontMetricsF fm(p.font());
    const auto mark = [&](const Locus& l, Marke m, const QString& text) {
        const QPointF q = placeOf(size, l.re, l.im);
        drawMarker(p, q, m, blau);
        const double w = fm.horizontalAdvance(text) + 4;
        const QRectF box(q.x() + 6, q.y() - fm.height() - 2, w, fm.height());
        p.fillRect(box, Qt::white);
        p.setPen(schwarz);
        p.drawText(box, Qt::AlignCenter, text);
    };
    mark(locus_.front(), Marke::Quadrat, locus_.front().name);
    if (locus_.size() > 1)
        mark(locus_.back(), Marke::Dreieck, locus_.back().name);
    const ResponsePoint* b = point(best->index);
    mark(*best, Marke::Kreis, tr("SWR %1 bei %2").arg(b ? figureField("swr").text(b->figures) : QString(), best->name));
    if (marked)
        for (const Locus& l : locus_)
            if (l.index == *marked) {
                p.setPen(QPen(schwarz, 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(placeOf(size, l.re, l.im), 7, 7);
            }
}

void SmithChart::paintLegend(QPainter& p, const QSize& size) const
{
    const QFontMetricsF fm(p.font());
    const double y = size.height() - rand_ / 2;
    double x = 8;
    const auto entry = [&](const QPen& pen, const QString& text) {
        p.setPen(pen);
        p.drawLine(QPointF(x, y), QPointF(x + 26, y));
        p.setPen(schwarz);
        p.drawText(QRectF(x + 30, y - fm.height() / 2, fm.horizontalAdvance(text) + 2, fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, text);
        x += 30 + fm.horizontalAdvance(text) + 14;
    };
    entry(curvePen(blau, {}), tr("Lauf"));
    if (!measured_.empty())
        entry(measuredPen(zinnober), tr("gemessen: %1").arg(measuredName_));
}

void SmithChart::paint(QPainter& p, const QSize& size, std::optional<int> marked) const
{
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    p.setFont(windowFont());
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(schwarz);
    p.drawText(QRectF(8, 2, size.width() - 16, titel - 4), Qt::AlignLeft | Qt::AlignVCenter,
               tr("Smith-Diagramm: %1, normiert auf %2 Ω").arg(title_, number(z0_, 2)));
    paintGrid(p, size);
    if (!measured_.empty())
        paintLocus(p, size, measured_, measuredPen(zinnober));
    paintLocus(p, size, locus_, curvePen(blau, {}));
    if (locus_.empty()) {
        const QString text = tr("keine Eingangsimpedanz in der Datei");
        const QFontMetricsF fm(p.font());
        const QRectF box(unitCircle(size).center() - QPointF(fm.horizontalAdvance(text) / 2 + 4, fm.height() / 2),
                         QSizeF(fm.horizontalAdvance(text) + 8, fm.height()));
        p.fillRect(box, Qt::white);
        p.drawText(box, Qt::AlignCenter, text);
    }
    paintMarks(p, size, marked);
    paintLegend(p, size);
}

QImage SmithChart::image(const QSize& size, std::optional<int> marked) const
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    paint(painter, size, marked);
    return image;
}

std::optional<int> SmithChart::frequencyAt(const QSize& size, const QPointF& point) const
{
    std::optional<int> best;
    double nearest = treffer;
    for (const Locus& l : locus_) {
        const QPointF d = placeOf(size, l.re, l.im) - point;
        if (const double dist = std::hypot(d.x(), d.y()); dist <= nearest) {
            nearest = dist;
            best = l.index;
        }
    }
    return best;
}

const ResponsePoint* SmithChart::point(int index) const
{
    for (const ResponsePoint& p : points_)
        if (p.index == index)
            return &p;
    return nullptr;
}

std::optional<QPointF> SmithChart::gammaOf(int index) const
{
    for (const Locus& l : locus_)
        if (l.index == index)
            return QPointF(l.re, l.im);
    return std::nullopt;
}

QString SmithChart::readout(int index) const
{
    const ResponsePoint* p = point(index);
    if (!p)
        return {};
    const auto text = [p](const char* field) {
        const QString t = figureField(field).text(p->figures);
        return t.isEmpty() ? QStringLiteral("–") : t;
    };
    return tr("%1: R %2 Ω, X %3 Ω, SWR %4")
        .arg(p->name, text("impedance_r_ohm"), text("impedance_x_ohm"), text("swr"));
}
