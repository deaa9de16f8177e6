// The polar grid, scales and traces, read back as pixels of the canvas.
#include "Canvas.h"
#include "CanvasLabel.h"
#include "Diagram.h"
#include "Palette.h"
#include "TestSupport.h"
#include "MainCommands.h"
#include "frmHaupt.h"

#include <QAction>
#include <QTest>

namespace {

// The background of the canvas: a pixel of another colour counts as drawn.
const QRgb weiss = qRgb(255, 255, 255);

// The x of every drawn pixel on a row, from a column on to the right edge.
QList<int> drawnOnRow(const QImage& image, int y, int fromX)
{
    QList<int> xs;
    for (int x = fromX; x < image.width(); ++x)
        if (image.pixel(x, y) != weiss)
            xs << x;
    return xs;
}

// With one angle and one gain at each index, a whole curve shrinks to a single spot whose place
// can be worked out by hand.
void fillSweep(Sweep& winkel, Sweep& gewinn, float w, float g)
{
    winkel.fill(w);
    gewinn.fill(g);
}

}  // namespace

// Each test builds its own frmHaupt, sets fields of the store, calls the diagram's drawing methods
// and reads the canvas image. Tests of traces call PolarGitter first and then clear the canvas, so
// that only the traces are left on it.
class tst_Polar : public QObject {
    Q_OBJECT
private slots:
    // A circle's radius is the outer radius times 10^(-level/20), rounded. At 200 the 3 dB circle
    // is 200 * 0.708 = 141.6, so 142; at 440 it is 311.5, just under the half, so 311. The radii
    // stand in the order of the levels array in the test.
    void circleRadii_data()
    {
        QTest::addColumn<float>("radius");
        QTest::addColumn<int>("centreColumn");
        QTest::addColumn<QList<int>>("radii");
        QTest::newRow("centred") << 200.0f << 266
                                 << QList<int>{200, 178, 159, 142, 126, 112, 100, 89, 80, 71,
                                               63, 50, 40, 32, 25, 20, 11, 6, 4};
        QTest::newRow("offset") << 440.0f << 86
                                << QList<int>{440, 392, 350, 311, 278, 247, 221, 197, 175, 156,
                                              139, 111, 88, 70, 55, 44, 25, 14, 8};
    }
    void circleRadii()
    {
        QFETCH(float, radius);
        QFETCH(int, centreColumn);
        QFETCH(QList<int>, radii);
        frmHaupt w;
        MainCommands& c = w.commands();
        c.store().Radius = radius;
        // Set to 0 so that the 360 checked at the end has to come from PolarGitter.
        c.store().Speichenwinkel = 0;
        c.diagram().PolarGitter();

        // Row 207 right of the 45 degree spoke crosses each circle once and no spoke.
        QList<int> expected;
        // The radii fall while the row is scanned from left to right, hence prepend.
        for (int r : radii)
            expected.prepend(centreColumn + r);
        const QImage& img = c.canvas().image();
        // Starting two columns right of the centre column skips the pixel where the 45 degree
        // spoke crosses this row.
        QCOMPARE(drawnOnRow(img, 207, centreColumn + 2), expected);

        // These levels have black circles, the others colour 8. For the centred grid, level 3 has
        // radius 142, so the pixel at column 266 + 142 = 408 must be black.
        const QList<int> black = {0, 3, 10, 16, 25, 35};
        const int levels[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 25, 30, 35};
        for (int i = 0; i < radii.size(); ++i) {
            const QRgb want = black.contains(levels[i]) ? qbColor(0) : qbColor(8);
            QCOMPARE(img.pixel(centreColumn + radii[i], 207), want);
        }
        // Symmetric about the centre: the same circles to the left.
        for (int r : radii)
            if (centreColumn + 1 - r >= 0)
                QVERIFY(img.pixel(centreColumn + 1 - r, 207) != weiss);
        QCOMPARE(c.store().Speichenwinkel, 360.0);
    }

    // Spoke angles run clockwise on the screen, as y grows downwards: 90 degrees ends at the
    // bottom. Traces run the other way, with 90 degrees above the centre, so expected pixels
    // cannot be carried over from one test to the other.
    void spokes()
    {
        frmHaupt w;
        MainCommands& c = w.commands();
        c.store().Speichenwinkel = 0;
        c.diagram().PolarGitter();
        const QImage& img = c.canvas().image();
        const QRgb grau = qbColor(8);
        QCOMPARE(c.store().MitteX, 266.5);
        QCOMPARE(c.store().MitteY, 206.5);
        QCOMPARE(img.pixel(400, 206), grau);   // 0 degrees along the centre row
        QCOMPARE(img.pixel(267, 207), grau);   // 45 degrees leaves the centre diagonally
        QCOMPARE(img.pixel(266, 300), grau);   // 90 degrees, from the centre down to (266, 406)
        QCOMPARE(img.pixel(266, 405), grau);
        QCOMPARE(img.pixel(267, 6), grau);     // 270 degrees ends one row above the 0 dB circle
        // Column 364 is 97.5 right of the centre; times tan 22.5 = 0.414 that is 40.4 down, so row
        // 247.
        QCOMPARE(img.pixel(364, 247), grau);   // 22.5 degrees, between (277, 211) and (451, 283)
        QCOMPARE(img.pixel(449, 282), grau);
        // This pixel is about 8 from the centre, inside the -25 dB circle of radius 11.
        QCOMPARE(img.pixel(274, 210), weiss);  // ... which starts at the -25 dB circle
    }

    // The distance from the centre is Radius * 10^((gain - maximum)/20), with the maximum set to
    // 10 in the test. A gain of 4 is -6 dB: 200 * 0.501 = 100.2, at 45 degrees 70.9 right and up,
    // so (266.5 + 70.9, 206.5 - 70.9) gives pixel (337, 136).
    void tracePoints_data()
    {
        QTest::addColumn<float>("radius");
        QTest::addColumn<float>("winkel");
        QTest::addColumn<float>("gewinn");
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("maximum at 0 degrees, one row below the spoke") << 200.0f << 0.0f << 10.0f << QPoint(466, 207);
        QTest::newRow("-20 dB at 90 degrees") << 200.0f << 90.0f << -10.0f << QPoint(266, 187);
        QTest::newRow("-6 dB at 45 degrees") << 200.0f << 45.0f << 4.0f << QPoint(337, 136);
        QTest::newRow("a null lies at the centre") << 200.0f << 30.0f << -989.99f << QPoint(266, 207);
        QTest::newRow("offset: maximum at 0 degrees") << 440.0f << 0.0f << 10.0f << QPoint(526, 207);
        QTest::newRow("offset: -3 dB at 10 degrees") << 440.0f << 10.0f << 7.0f << QPoint(393, 152);
    }
    void tracePoints()
    {
        QFETCH(float, radius);
        QFETCH(float, winkel);
        QFETCH(float, gewinn);
        QFETCH(QPoint, pixel);
        frmHaupt w;
        MainCommands& c = w.commands();
        PatternStore& s = c.store();
        s.Radius = radius;
        s.MaxGewinn = 10;
        c.diagram().PolarGitter();
        // Removes the grid, whose lines could colour the pixels checked below.
        c.canvas().clear();
        // Every point the same: all segments collapse onto one 2-pixel brush.
        fillSweep(s.WinkelH, s.GewinnH, winkel, gewinn);
        c.diagram().PolarKurven();
        const QImage& img = c.canvas().image();
        const QRgb blau = qbColor(1);
        QCOMPARE(img.pixel(pixel), blau);
        QCOMPARE(img.pixel(pixel + QPoint(1, 1)), blau);
        QCOMPARE(img.pixel(pixel - QPoint(1, 1)), weiss);
        // The wide brush must not stay set for whatever is drawn next.
        QCOMPARE(c.canvas().drawing().penWidth(), 1);
    }

    // Gain and maximum are both 0, which puts each curve on the 0 dB circle. The four angles lie
    // 90 degrees apart, so no spot covers another and each colour can be read alone.
    void planesAndColours()
    {
        frmHaupt w;
        MainCommands& c = w.commands();
        PatternStore& s = c.store();
        s.MaxGewinn = 0;
        fillSweep(s.WinkelH, s.GewinnH, 0, 0);     // H: at (466, 207)
        fillSweep(s.WinkelV, s.GewinnV, 180, 0);   // V: at the left of the 0 dB circle
        fillSweep(s.VglWinkelH, s.VglGewinnH, 90, 0);
        fillSweep(s.VglWinkelV, s.VglGewinnV, 270, 0);
        s.VglMaxGewinn = 0;
        c.view().HV = true;
        c.diagram().PolarGitter();
        c.canvas().clear();
        c.diagram().PolarKurven();
        c.diagram().PolarVergleich();
        const QImage& img = c.canvas().image();
        QCOMPARE(img.pixel(466, 207), qbColor(1));
        QCOMPARE(img.pixel(66, 207), qbColor(4));
        QCOMPARE(img.pixel(266, 7), qbColor(2));
        QCOMPARE(img.pixel(267, 407), qbColor(10));
    }

    void scales()
    {
        frmHaupt w;
        MainCommands& c = w.commands();
        const DiagramLabels& l = c.labels();
        c.diagram().SkalaPolarZentriert();
        QCOMPARE(l.LabelM3->pos(), QPoint(402, 200));
        QCOMPARE(l.LabelM16->pos(), QPoint(288, 200));
        // The window is never shown, so isVisible would be false for every label; isVisibleTo asks
        // whether the label would appear along with the canvas.
        QVERIFY(l.LabelM3->isVisibleTo(&c.canvas()));
        QVERIFY(!l.LabelM25->isVisibleTo(&c.canvas()));
        QCOMPARE(l.LabelWI[7]->pos(), QPoint(410, 350));
        QCOMPARE(l.LabelWI[7]->text(), QString("315°"));
        for (int i : {2, 6, 8, 9, 10, 11})
            QVERIFY(!l.LabelWI[i]->isVisibleTo(&c.canvas()));

        // Runs on the same window as the centred scale: LabelM25 has to change from hidden to
        // shown, and the angle labels must all end up hidden.
        c.diagram().SkalaPolarVersetzt();
        QCOMPARE(l.LabelM25->pos(), QPoint(100, 199));
        QCOMPARE(l.LabelM10->pos(), QPoint(213, 199));
        QVERIFY(l.LabelM25->isVisibleTo(&c.canvas()));
        // pixelSize is -1 for a font set in points, so the label's font has to be set in pixels.
        QCOMPARE(l.LabelM25->font().pixelSize(), pointsToPixels(10));
        for (CanvasLabel* wi : l.LabelWI)
            QVERIFY(!wi->isVisibleTo(&c.canvas()));
    }
};

// Widgets need a full QApplication, which QTEST_MAIN creates.
QTEST_MAIN(tst_Polar)
#include "tst_polar.moc"
