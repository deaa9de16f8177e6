#include "ResponseChart.h"

#include "BandText.h"
#include "ChartMeasures.h"
#include "ChartStyle.h"
#include "FigureFields.h"
#include "ResponseSeries.h"
#include "ShippedFonts.h"
#include "Swr.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <string_view>
#include <cmath>
#include <numeric>

using namespace chartMeasures;
using namespace chartStyle;

ResponseChart::ResponseChart(std::vector<ResponsePoint> points, const QString& title)
    : points_(std::move(points)), title_(title)
{
    byNumber_ = std::any_of(points_.begin(), points_.end(), [](const ResponsePoint& p) { return !p.mhz; });
    for (const ResponsePoint& p : points_)
        xs_.push_back(byNumber_ ? double(p.index + 1) : *p.mhz);
    order_.resize(points_.size());
    std::iota(order_.begin(), order_.end(), std::size_t(0));
    std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) { return xs_[a] < xs_[b]; });
    komponente_ = componentOf(points_);
    const std::optional<double> z0 = points_.empty() ? std::nullopt : points_.front().figures.swrZ0;
    if (!byNumber_)
        bands_ = groundBands(points_, z0.value_or(defaultZ0));
}

void ResponseChart::setMeasured(const OnePort& port, const QString& name, double z0)
{
    measured_.clear();
    measuredName_ = name;
    if (byNumber_)
        return;  // a run without MHz has no place for it
    measured_.reserve(port.points.size());
    for (const PortPoint& p : port.points)
        measured_.push_back({p.mhz, p.z.r, p.z.x, standingWaveRatio(p.z, z0)});
}

QString ResponseChart::bandText() const { return bands_.empty() ? QString() : ::bandText(bands_); }

// Serves both panels, because layout() gives them the same left edge and width.
double ResponseChart::Layout::xOf(double value) const
{
    return upper.left() + x.fraction(value) * upper.width();
}

// Pixel y grows downwards, so the value's share of the height is taken off the bottom edge.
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
    if (!measured_.empty()) {
        xlo = std::min(xlo, measured_.front().mhz);
        xhi = std::max(xhi, measured_.back().mhz);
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
    for (const MeasuredPoint& m : measured_) {
        if (m.swr)
            swrMax = std::max(swrMax, std::min(*m.swr, swrOben));
        for (double v : {m.r, m.x})
            if (std::abs(v) <= maxAchse) {
                ohmLo = std::min(ohmLo, v);
                ohmHi = std::max(ohmHi, v);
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

// Gives the reason for an empty SWR curve, and an empty text as soon as one point has an SWR. An
// impedance without any SWR is told apart from no impedance at all.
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

// Searches by run index, not by position, because the two differ once sweepResponse() has put in
// points of index -1. The first match wins, and an unknown index gives nullptr.
const ResponsePoint* ResponseChart::point(int index) const
{
    for (const ResponsePoint& p : points_)
        if (p.index == index)
            return &p;
    return nullptr;
}





void ResponseChart::paint(QPainter& p, const QSize& size, std::optional<int> marked) const
{
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    p.setFont(windowFont());
    const Layout l = layout(size);
    const QFontMetricsF fm(p.font());

    paintTitle(p, size);
    paintPanel(p, l, l.upper, l.swr, l.ohm, hasImpedance() || hasMeasured());
    paintPanel(p, l, l.lower, l.db, l.grad, hasTakeOff());
    p.setPen(schwarz);
    const double kopf = kopfHoehe - 8;
    const std::optional<double> z0 = points_.empty() ? std::nullopt : points_.front().figures.swrZ0;
    p.drawText(QRectF(seitenRand, l.upper.top() - kopfHoehe, 200, kopf), Qt::AlignLeft | Qt::AlignVCenter,
               z0 ? tr("SWR an %1 Ω").arg(number(*z0, 2)) : tr("SWR"));
    if (hasImpedance() || hasMeasured())
        p.drawText(QRectF(l.upper.right() - 40, l.upper.top() - kopfHoehe, achsenRand + 40 - 4, kopf),
                   Qt::AlignRight | Qt::AlignVCenter, tr("R, X in Ω"));
    p.drawText(QRectF(seitenRand, l.lower.top() - kopfHoehe, 200, kopf), Qt::AlignLeft | Qt::AlignVCenter,
               isCircular(komponente_) ? tr("dBic, dB") : tr("dBi, dB"));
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

    paintBands(p, l);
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
    paintMeasured(p, l);
    paintSwrMarks(p, l);
    paintLegend(p, l.upper, oben, !measured_.empty());
    paintLegend(p, l.lower, unten);
}

QImage ResponseChart::image(const QSize& size, std::optional<int> marked) const
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    paint(painter, size, marked);
    return image;
}

// Accepts positions up to 6 pixels outside either panel, then picks the point nearest in x,
// whatever the height. Ties go to the earlier point in points_. The result is a run index, as
// paint() and readout() expect it, or empty outside the panels and without points.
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
    const QString gewinn = komponente_ == Polarisation::Vertikal     ? tr("Gewinn V %1 dBi")
                           : komponente_ == Polarisation::Horizontal ? tr("Gewinn H %1 dBi")
                           : komponente_ == Polarisation::Rechts     ? tr("Gewinn RHCP %1 dBic")
                           : komponente_ == Polarisation::Links      ? tr("Gewinn LHCP %1 dBic")
                                                                     : tr("Gewinn %1 dBi");
    return tr("%1: SWR %2, R %3 Ω, X %4 Ω, %5, F/B %6 dB, Erhebung %7°")
        .arg(p->name, text("swr"), text("impedance_r_ohm"), text("impedance_x_ohm"), gewinn.arg(text("max_dbi")),
             text("fb_db"), text("takeoff_deg"));
}

Polarisation ResponseChart::componentOf(const std::vector<ResponsePoint>& points)
{
    // The frequencies without a pattern (an impedance alone) were read for none.
    for (const ResponsePoint& p : points)
        if (p.figures.polarisation != Polarisation::Total)
            return p.figures.polarisation;
    return Polarisation::Total;
}

QString ResponseChart::gainLegend(Polarisation p)
{
    // The components as the diagram's captions abbreviate them.
    switch (p) {
    case Polarisation::Vertikal: return tr("Gewinn V in dBi");
    case Polarisation::Horizontal: return tr("Gewinn H in dBi");
    case Polarisation::Rechts: return tr("Gewinn RHCP in dBic");
    case Polarisation::Links: return tr("Gewinn LHCP in dBic");
    case Polarisation::Total: break;
    }
    return tr("Gewinn in dBi");
}

std::vector<ResponseChart::Series> ResponseChart::series() const
{
    return {
        {"impedance_r_ohm", tr("R"), orange, {5, 3}, Marke::Quadrat, true, false},
        {"impedance_x_ohm", tr("X"), blaugruen, {1.5, 2}, Marke::Dreieck, true, false},
        {"swr", tr("SWR"), blau, {}, Marke::Kreis, true, true},
        {"max_dbi", gainLegend(komponente_), zinnober, {}, Marke::Raute, false, true},
        {"fb_db", tr("F/B in dB"), purpur, {5, 3}, Marke::Kreuz, false, true},
        {"takeoff_deg", tr("Erhebung in °"), himmelblau, {7, 2, 1.5, 2}, Marke::Ring, false, false},
        {"axial_ratio_db", tr("Achsenverhältnis in dB"), weinrot, {2, 2}, Marke::Quadrat, false, true},
    };
}
