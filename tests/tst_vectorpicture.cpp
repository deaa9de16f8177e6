// A drawing's shapes, painted without antialiasing, give the raster's pixels:
// exactly for lines along an axis and for points (dotted rows and columns as
// the grids draw them, scattered ones), within a pixel along slopes and
// circles, whose brush is square in the raster and round-ended here.
#include "Drawing.h"
#include "VectorPicture.h"

#include <QObject>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

const QRgb blau = qRgb(0, 0, 128);
const QRgb grau = qRgb(128, 128, 128);
const QRgb rot = qRgb(128, 0, 0);
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

using Shapes = std::function<void(Drawing&)>;

const std::vector<Shapes>& cases()
{
    static const std::vector<Shapes> all{
        [](Drawing& d) {  // along the axes, pen 1 and 2, ends off the pixel grid
            d.line(10, 20, 100, 20, blau);
            d.line(200.4, 30.6, 200.4, 60.2, grau);
            d.setPenWidth(2);
            d.line(50, 5, 50, 90, rot);
            d.line(120, 300, 60, 300, blau);
        },
        [](Drawing& d) {  // a dotted row and column from a middle both ways, a tick under the row's middle
            d.line(260, 57, 260, 63, blau);
            for (int k = 0; k <= 240; k += 5) {
                d.point(260 + k, 60, grau);
                d.point(260 - k, 60, grau);
            }
            for (int k = 0; k <= 320; k += 5)
                d.point(100, 70 + k, grau);
        },
        [](Drawing& d) {  // scattered points, a pair, off the canvas and NaN
            d.point(3, 3, rot);
            d.point(7, 3, rot);
            d.point(400.4, 300.6, rot);
            d.point(90, 200, blau);
            d.point(-1, 5, rot);
            d.point(nan, 5, rot);
            d.point(600, 5, rot);
        },
        [](Drawing& d) {  // a closed trace of slopes, pen 2, over a spoke
            d.line(266.5, 206.5, 466.5, 100.5, grau);
            d.setPenWidth(2);
            std::vector<QPointF> trace;
            for (int i = 0; i <= 72; ++i) {
                const double a = i * 5 * M_PI / 180, r = 80 + 60 * std::cos(a);
                trace.emplace_back(266.5 + r * std::cos(a), 206.5 - r * std::sin(a));
            }
            for (std::size_t i = 0; i + 1 < trace.size(); ++i)
                d.line(trace[i].x(), trace[i].y(), trace[i + 1].x(), trace[i + 1].y(), blau);
        },
        [](Drawing& d) {  // circles on whole, half and neither pixels, pen 1 and 2, one cut by the edge, none wide
            d.circle(266.5, 206.5, 100, grau);
            d.circle(400, 300, 0, rot);
            d.circle(410.5, 300.5, 0, blau);
            d.circle(300.3, 200.8, 30, rot);
            d.circle(20, 20, 40, blau);
            d.setPenWidth(2);
            d.circle(100, 100, 40, blau);
        },
        [](Drawing& d) {  // far ends cut to the canvas, lines beside it, NaN
            d.line(266, 206, 1e7, 3e6, blau);
            d.line(-100, -100, -50, -50, rot);
            d.line(10, 500, 400, 500, rot);
            d.line(nan, 5, 20, 5, rot);
            d.line(533, 413, -1e9, 413, grau);
        },
        [](Drawing& d) {  // what was drawn before a clear is gone from both
            d.line(0, 0, 533, 413, rot);
            d.point(5, 5, rot);
            d.clear();
            d.line(0, 413, 533, 0, blau);
        },
    };
    return all;
}

QImage painted(const VectorPicture& picture)
{
    QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    picture.paint(painter);
    return image;
}

// Every drawn pixel of a has a pixel of its colour in b no further than reach.
QString unmatched(const QImage& a, const QImage& b, int reach)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb c = a.pixel(x, y);
            if (c == qRgb(255, 255, 255))
                continue;
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy)
                for (int dx = -reach; dx <= reach && !found; ++dx)
                    found = b.valid(x + dx, y + dy) && b.pixel(x + dx, y + dy) == c;
            if (!found)
                return QStringLiteral("%1,%2").arg(x).arg(y);
        }
    return {};
}

}  // namespace

class tst_VectorPicture : public QObject {
    Q_OBJECT
private slots:
    void keptOnlyWhenAsked()
    {
        QObject owner;
        Drawing d(&owner, QFont());
        QVERIFY(!d.keepsShapes());
        d.line(0, 0, 100, 100, blau);
        d.keepShapes(true);
        d.point(50, 50, rot);
        const QImage vectors = painted(d.vectors());
        QCOMPARE(vectors.pixel(50, 50), rot);
        QCOMPARE(vectors.pixel(20, 20), qRgb(255, 255, 255));  // drawn before shapes were kept
    }

    void rasterPixels_data()
    {
        QTest::addColumn<int>("shapes");
        QTest::addColumn<int>("reach");
        QTest::newRow("lines along the axes") << 0 << 0;
        QTest::newRow("dotted row and column") << 1 << 0;
        QTest::newRow("scattered points") << 2 << 0;
        QTest::newRow("trace of slopes") << 3 << 1;
        QTest::newRow("circles") << 4 << 1;
        QTest::newRow("far and off the canvas") << 5 << 1;
        QTest::newRow("cleared") << 6 << 1;
    }

    void rasterPixels()
    {
        QFETCH(int, shapes);
        QFETCH(int, reach);
        QObject owner;
        Drawing d(&owner, QFont());
        d.keepShapes(true);
        cases().at(std::size_t(shapes))(d);
        const QImage raster = d.image(), vectors = painted(d.vectors());
        if (reach == 0) {
            QCOMPARE(unmatched(raster, vectors, 0), QString());
            QCOMPARE(vectors, raster);
        }
        QCOMPARE(unmatched(raster, vectors, reach), QString());
        QCOMPARE(unmatched(vectors, raster, reach), QString());
    }
};

QTEST_MAIN(tst_VectorPicture)
#include "tst_vectorpicture.moc"
