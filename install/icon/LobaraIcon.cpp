/*
 * Draws the same small polar diagram twice, as a raster image through QPainter and as SVG text.
 * The curves, colours and radii are shared and lie on a unit square; lobaraIcon scales the painter
 * by the pixel size, while lobaraIconSvg multiplies by 256 to fill its viewBox. A change to the
 * shared shapes shows in both, but pen widths are set separately in each.
 */
#include "LobaraIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

// Everything on a unit square, centre (0.5, 0.5), y downward.
constexpr double mitte = 0.5;
constexpr double aussen = 0.47;                       // the 0 dB circle
constexpr double kreise[] = {0.47, 0.31, 0.16};     // 0, -3 and -10 dB, roughly
constexpr double pi = 3.14159265358979;

// A forward lobe with a small back lobe, as a three-element yagi has.
QPolygonF keule(double breite, double rueck, double drehung)
{
    QPolygonF p;
    for (int i = 0; i <= 180; ++i) {
        const double a = 2 * pi * i / 180;
        // At a = 0 the forward term is 1 and the tip touches the outer circle. At a = pi it is 0
        // and the back lobe takes over: with rueck 0.3 the radius is 0.47 * 0.3 = 0.141. A larger
        // breite makes the forward lobe narrower.
        const double v = std::pow((1 + std::cos(a)) / 2, breite);
        const double r = aussen * std::max(v, rueck * std::pow((1 - std::cos(a)) / 2, 4));
        // Subtracting the sine turns a positive drehung counterclockwise, since y runs downward.
        p << QPointF(mitte + r * std::cos(a + drehung), mitte - r * std::sin(a + drehung));
    }
    return p;
}

QPolygonF horizontal() { return keule(2.5, 0.3, 0); }
// Narrower than the horizontal lobe and tilted up by pi / 10, which is 18 degrees.
QPolygonF vertikal() { return keule(5.0, 0.2, pi / 10); }

const QColor grau(150, 150, 150);
const QColor blau(0, 0, 170);
const QColor rot(190, 0, 0);

QByteArray punkte(const QPolygonF& p)
{
    // Builds the "x,y x,y" list of an SVG points attribute; the centre becomes 128.00,128.00.
    // QByteArray::number ignores the locale, so the decimal separator stays a point.
    QByteArray s;
    for (const QPointF& q : p)
        s += QByteArray::number(q.x() * 256, 'f', 2) + ',' + QByteArray::number(q.y() * 256, 'f', 2) + ' ';
    return s.trimmed();
}

QByteArray farbe(const QColor& c) { return c.name().toLatin1(); }

}  // namespace

QImage lobaraIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size, size);
    const double linie = 1.0 / size;  // one pixel at any size
    const bool klein = size < 32;

    p.setPen(QPen(grau, (klein ? 1.0 : 1.5) * linie));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(mitte, mitte), aussen, aussen);
    // Without this the white brush would also fill the circles and lobes drawn next.
    p.setBrush(Qt::NoBrush);
    // Below 32 pixels the inner circles and spokes are left out, and just the disc with its
    // outline remains.
    if (!klein) {
        for (double r : kreise)
            p.drawEllipse(QPointF(mitte, mitte), r, r);
        p.drawLine(QPointF(mitte - aussen, mitte), QPointF(mitte + aussen, mitte));
        p.drawLine(QPointF(mitte, mitte - aussen), QPointF(mitte, mitte + aussen));
    }
    // In pixels: 1.2 at size 16, where size / 64 would be too thin, 2 at 128 and 4 at 256. The
    // last matches the stroke width 4 in the SVG.
    const double spur = std::max(1.2, size / 64.0) * linie;
    p.setPen(QPen(rot, spur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(vertikal());
    p.setPen(QPen(blau, spur * 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(horizontal());
    return image;
}

QByteArray lobaraIconSvg()
{
    auto kreis = [](double r) {
        return "  <circle cx=\"128\" cy=\"128\" r=\"" + QByteArray::number(r * 256, 'f', 2) + "\"/>\n";
    };
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"256\" height=\"256\""
                     " viewBox=\"0 0 256 256\">\n"
                     " <g fill=\"none\" stroke=\"" + farbe(grau) + "\" stroke-width=\"1.5\">\n";
    // This circle's own white fill overrides the fill="none" of its group.
    svg += "  <circle cx=\"128\" cy=\"128\" r=\"" + QByteArray::number(aussen * 256, 'f', 2) + "\" fill=\"#ffffff\"/>\n";
    for (double r : kreise)
        svg += kreis(r);
    // The spokes end on the outer circle, at 0.03 * 256 = 7.68 and 0.97 * 256 = 248.32.
    const QByteArray a = QByteArray::number((mitte - aussen) * 256, 'f', 2), b = QByteArray::number((mitte + aussen) * 256, 'f', 2);
    svg += "  <line x1=\"" + a + "\" y1=\"128\" x2=\"" + b + "\" y2=\"128\"/>\n";
    svg += "  <line x1=\"128\" y1=\"" + a + "\" x2=\"128\" y2=\"" + b + "\"/>\n";
    svg += " </g>\n <g fill=\"none\" stroke-linejoin=\"round\">\n";
    svg += "  <polygon stroke=\"" + farbe(rot) + "\" stroke-width=\"4\" points=\"" + punkte(vertikal()) + "\"/>\n";
    svg += "  <polygon stroke=\"" + farbe(blau) + "\" stroke-width=\"4.8\" points=\"" + punkte(horizontal()) + "\"/>\n";
    svg += " </g>\n</svg>\n";
    return svg;
}
