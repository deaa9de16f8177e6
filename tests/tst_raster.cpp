// The rasteriser's shortcuts (no bounds test inside the image, circle outlines
// worked out once) must give the pixels of the plain per-pixel path: a shape cut
// by the canvas edge looks exactly like the same shape drawn whole on a larger
// image and cut out afterwards.
#include "Drawing.h"
#include "Raster.h"

#include <QPainter>
#include <QTest>

namespace {

constexpr int shift = 500;  // even, so rounding halves to even is unchanged

const QRgb blau = qRgb(0, 0, 128);
const raster::Ink blauIndex{1};

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_Indexed8);
    img.setColorTable({qRgb(255, 255, 255), blau});
    img.fill(0u);
    return img;
}

// The primitives on a whole image, with its pixels taken for each shape.
void circle(QImage& image, double cx, double cy, long radius, raster::Ink colour, int penWidth)
{
    raster::Target t(image);
    raster::circle(t, cx, cy, radius, colour, penWidth);
}

void line(QImage& image, double x1, double y1, double x2, double y2, raster::Ink colour, int penWidth)
{
    raster::Target t(image);
    raster::line(t, x1, y1, x2, y2, colour, penWidth);
}

}  // namespace

class tst_Raster : public QObject {
    Q_OBJECT
private slots:
    void circleCutByEdge_data()
    {
        QTest::addColumn<double>("cx");
        QTest::addColumn<double>("cy");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("pen");
        QTest::newRow("centred grid circle") << 266.5 << 206.5 << 200 << 1;
        QTest::newRow("offset grid circle") << 86.5 << 206.5 << 440 << 1;
        QTest::newRow("whole-pixel centre, wide pen") << 10.0 << 400.0 << 37 << 2;
        QTest::newRow("three-quarter centre") << 532.8 << 0.2 << 90 << 2;
        QTest::newRow("radius zero at the corner") << 0.5 << 0.5 << 0 << 2;
        QTest::newRow("inside, touching no edge") << 266.5 << 206.5 << 150 << 2;
    }
    void circleCutByEdge()
    {
        QFETCH(double, cx);
        QFETCH(double, cy);
        QFETCH(int, radius);
        QFETCH(int, pen);
        QImage canvas = blank(533, 413);
        QImage whole = blank(533 + 2 * shift, 413 + 2 * shift);
        circle(canvas, cx, cy, radius, blauIndex, pen);
        circle(whole, cx + shift, cy + shift, radius, blauIndex, pen);
        QCOMPARE(canvas, whole.copy(shift, shift, 533, 413));
        // Drawn again from the kept outline: the same pixels.
        QImage again = blank(533, 413);
        circle(again, cx, cy, radius, blauIndex, pen);
        QCOMPARE(again, canvas);
    }

    void lineCutByEdge_data()
    {
        QTest::addColumn<QLineF>("segment");
        QTest::addColumn<int>("pen");
        QTest::newRow("across the canvas") << QLineF(-40.3, 12.5, 600.2, 390.5) << 1;
        QTest::newRow("wide pen on the right edge") << QLineF(520, 10, 533.5, 300) << 2;
        QTest::newRow("short trace segment inside") << QLineF(266, 206, 268, 205) << 2;
        QTest::newRow("steep, leaving at the bottom") << QLineF(100.5, 380, 104.5, 430) << 2;
        QTest::newRow("offset spoke, leaving at the upper left") << QLineF(86.5, 206.5, -224.6, -104.6) << 1;
        QTest::newRow("wide pen, along the top edge outward") << QLineF(300, -1, -50, -1.4) << 2;
    }
    void lineCutByEdge()
    {
        QFETCH(QLineF, segment);
        QFETCH(int, pen);
        QImage canvas = blank(533, 413);
        QImage whole = blank(533 + 2 * shift, 413 + 2 * shift);
        line(canvas, segment.x1(), segment.y1(), segment.x2(), segment.y2(), blauIndex, pen);
        line(whole, segment.x1() + shift, segment.y1() + shift, segment.x2() + shift, segment.y2() + shift,
                     blauIndex, pen);
        QCOMPARE(canvas, whole.copy(shift, shift, 533, 413));
    }

    // Its pixels are filled when first needed, so a new drawing must still
    // look white, whether it is read first or drawn on first.
    void newDrawingIsWhite()
    {
        QObject owner;
        const Drawing read(&owner, QFont());
        QImage white(533, 413, QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(read.image(), white);
        QCOMPARE(read.snapshot(), white);

        Drawing drawn(&owner, QFont());
        drawn.point(10, 10, blau);
        white.setPixel(10, 10, blau);
        QCOMPARE(drawn.image(), white);
    }

    void canvasCopiesKeepTheirPixels()
    {
        QObject owner;
        Drawing canvas(&owner, QFont());
        canvas.line(10, 10, 100, 10, blau);
        const QImage before = canvas.image();
        canvas.line(10, 20, 100, 20, blau);
        QCOMPARE(before.pixel(50, 20), qRgb(255, 255, 255));
        QCOMPARE(canvas.image().pixel(50, 20), blau);

        const QImage drawn = canvas.image();
        canvas.clear();  // detaches into fresh pixels
        canvas.circle(266.5, 206.5, 100, blau);
        QCOMPARE(drawn.pixel(50, 20), blau);
        QCOMPARE(drawn.pixel(366, 206), qRgb(255, 255, 255));
        QCOMPARE(canvas.image().pixel(366, 206), blau);
        QCOMPARE(canvas.image().pixel(50, 20), qRgb(255, 255, 255));
    }

    // The window paints the picture a few rows at a time, and often only part of it.
    void paintedAreaShowsThePicture_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::newRow("whole") << QRect(0, 0, 533, 413);
        QTest::newRow("a label's box across strips") << QRect(37, 13, 101, 40);
        QTest::newRow("beyond the edge") << QRect(500, 400, 100, 100);
    }
    void paintedAreaShowsThePicture()
    {
        QFETCH(QRect, area);
        QObject owner;
        Drawing drawing(&owner, QFont());
        drawing.circle(266.5, 206.5, 200, blau);
        drawing.line(0, 0, 533, 413, qRgb(128, 0, 0));
        QImage shown(533, 413, QImage::Format_RGB32);
        shown.fill(Qt::black);
        QImage expected = shown;
        QPainter painter(&shown);
        drawing.paintPicture(painter, area);
        painter.end();
        const QRect inside = area & QRect(0, 0, 533, 413);
        QPainter(&expected).drawImage(inside.topLeft(), drawing.image(), inside);
        QCOMPARE(shown, expected);
    }

    void manyColoursKeepTheFirst()
    {
        QObject owner;
        Drawing drawing(&owner, QFont());
        for (int i = 0; i < 300; ++i)
            drawing.point(i, 1, qRgb(i % 256, i / 256, 7));
        const QImage im = drawing.image();
        QCOMPARE(im.pixel(0, 1), qRgb(0, 0, 7));
        QCOMPARE(im.pixel(253, 1), qRgb(253, 0, 7));
        QCOMPARE(im.pixel(0, 0), qRgb(255, 255, 255));
    }

    void farCircleClipsWithoutHanging()
    {
        QImage canvas = blank(533, 413);
        circle(canvas, 1e7, 206.5, 4000, blauIndex, 1);  // wholly outside
        QCOMPARE(canvas, blank(533, 413));
        circle(canvas, 266.5, 206.5, 3000, blauIndex, 2);  // larger than the canvas
        QCOMPARE(canvas, blank(533, 413));
    }
};

QTEST_MAIN(tst_Raster)
#include "tst_raster.moc"
