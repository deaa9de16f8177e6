/*
 * Checks the Cartesian grids and traces pixel by pixel on the canvas of a real main window, so
 * that a shift of one pixel or a changed rounding rule shows. The trace tests alter a flat pattern
 * in the store, call the Diagram methods and read the canvas back by row, column or colour count.
 * In the full plot x is 265 plus 1.33333 per degree, with the second half of the sweep on the
 * left; the half panels start at x 20 and 277. In both, y is 60 at the maximum plus 8 per dB, down
 * to the axis at 380.
 */
#include "Canvas.h"
#include "CanvasLabel.h"
#include "CartesianGeometry.h"
#include "Diagram.h"
#include "Palette.h"
#include "MainCommands.h"
#include "frmHaupt.h"

#include "TestSupport.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

const QRgb weiss = qRgb(255, 255, 255);
const QRgb schwarz = qbColor(0);
const QRgb grau = qbColor(8);
const QRgb blau = qbColor(1);
const QRgb rot = qbColor(4);
const QRgb gruen = rgbNumber(65280);

// Both limits are inclusive and the result ascends, so it can be compared with steps() directly.
// Only an exact colour match counts; a blended edge pixel would be missing from the list.
QList<int> xsOnRow(const QImage& image, int y, QRgb colour, int from = 0, int to = Canvas::drawingWidth - 1)
{
    QList<int> xs;
    for (int x = from; x <= to; ++x)
        if (image.pixel(x, y) == colour)
            xs << x;
    return xs;
}

QList<int> ysInColumn(const QImage& image, int x, QRgb colour)
{
    QList<int> ys;
    for (int y = 0; y < Canvas::drawingHeight; ++y)
        if (image.pixel(x, y) == colour)
            ys << y;
    return ys;
}

// The end value is included when a step lands on it. The step must be positive, or the loop would
// not move towards its end.
QList<int> steps(int from, int to, int step)
{
    QList<int> out;
    for (int v = from; v <= to; v += step)
        out << v;
    return out;
}

// A 1-degree full sweep, every gain at the maximum of 10 dBi.
void flatPattern(PatternStore& s)
{
    for (int i = 0; i <= 360; ++i) {
        // Angle equals index, so index 181 and above hold angles past 180, which the full plot
        // shows on the left. Main and comparison arrays start out equal, so an untouched point
        // lies on row 60 in both kinds of trace.
        s.WinkelH[i] = s.WinkelV[i] = s.VglWinkelH[i] = s.VglWinkelV[i] = float(i);
        s.GewinnH[i] = s.GewinnV[i] = s.VglGewinnH[i] = s.VglGewinnV[i] = 10;
    }
    s.MaxGewinn = 10;
    s.VglMaxGewinn = 10;
}

}  // namespace

class tst_Cartesian : public QObject {
    Q_OBJECT

    std::unique_ptr<frmHaupt> window;
    MainCommands& commands() { return window->commands(); }
    PatternStore& store() { return commands().store(); }
    Diagram& diagram() { return commands().diagram(); }
    // Returned by value, so the tests ask for it again after each drawing call instead of keeping
    // an earlier one.
    QImage image() { return commands().canvas().image(); }

private slots:
    void init()
    {
        // Qt Test runs this before every data row too, so each starts with a blank canvas, fresh
        // labels and an unaltered pattern.
        window = std::make_unique<frmHaupt>();
        flatPattern(store());
    }

    void fullGrid()
    {
        diagram().KartGitter(QStringLiteral("H"));
        const QImage& im = image();
        // 16 dotted rows of 97 dots from x 25 to 505; the tick hides nothing but x 262..268.
        for (int y = 60; y <= 360; y += 20) {
            // The axis at x 265 is on the 5-pixel raster, so the row's grey dot replaces the
            // middle of the black tick. That is why 265 is in the grey list and absent from the
            // black one.
            QCOMPARE(xsOnRow(im, y, grau), steps(25, 505, 5));
            QCOMPARE(xsOnRow(im, y, schwarz), (QList<int>{262, 263, 264, 266, 267, 268}));
        }
        // Row 70 lies between two dotted rows, so only the columns leave dots here. They stand 30
        // pixels apart, which is 22.5 degrees, and 265 is left out because the axis takes that
        // place.
        QCOMPARE(xsOnRow(im, 70, grau), (QList<int>{25, 55, 85, 115, 145, 175, 205, 235,
                                                    295, 325, 355, 385, 415, 445, 475, 505}));
        // 16 dotted columns of 65 dots from y 60 to 380, none at the axis.
        for (int k = 30; k <= 240; k += 30) {
            for (int x : {265 - k, 265 + k}) {
                QCOMPARE(ysInColumn(im, x, grau), steps(60, 380, 5));
                // The tick runs from 377 to 384, with the column's last grey dot at 380 on top of
                // it and of the horizontal axis.
                QCOMPARE(ysInColumn(im, x, schwarz), (QList<int>{377, 378, 379, 381, 382, 383, 384}));
            }
        }
        // Axes: vertical from 40 to 385, horizontal from 5 to 525, each with its arrowhead.
        QCOMPARE(im.pixel(265, 385), schwarz);
        QCOMPARE(im.pixel(265, 386), weiss);
        // Between the dotted rows the vertical axis stays black; at y 60 the topmost row puts a
        // grey dot on it.
        QCOMPARE(im.pixel(265, 370), schwarz);
        QCOMPARE(im.pixel(265, 60), grau);
        for (const QPoint p : {QPoint(265, 40), QPoint(262, 50), QPoint(268, 50), QPoint(265, 45),
                               QPoint(525, 380), QPoint(515, 383), QPoint(515, 377), QPoint(5, 380),
                               QPoint(15, 383), QPoint(15, 377), QPoint(100, 380)})
            QCOMPARE(im.pixel(p), schwarz);
        QCOMPARE(im.pixel(265, 39), weiss);
        QCOMPARE(im.pixel(526, 380), weiss);
        QCOMPARE(im.pixel(4, 380), weiss);
        QCOMPARE(xsOnRow(im, 380, grau), (QList<int>{25, 55, 85, 115, 145, 175, 205, 235,
                                                     295, 325, 355, 385, 415, 445, 475, 505}));
        // 1552 row dots plus 1040 column dots, less the 256 crossings where a row and a column
        // share one pixel, make 2336. A single stray grey dot anywhere breaks the sum.
        QCOMPARE(countPixels(im, grau), 16 * 97 + 16 * 65 - 16 * 16);
    }

    void halfGrids_data()
    {
        QTest::addColumn<int>("offset");
        QTest::newRow("H panel") << 0;
        QTest::newRow("V panel") << 257;
    }
    void halfGrids()
    {
        QFETCH(int, offset);
        diagram().KartGitterHalb(std::int16_t(offset));
        const QImage& im = image();
        const int p = offset;
        for (int y = 60; y <= 360; y += 20) {
            // The addition binds tighter than the stream operator, so one more x is appended: 260
            // for the H panel, 517 for the V panel.
            const QList<int> dots = steps(25 + p, 255 + p, 5) << 260 + p;  // and the 180-degree column
            QCOMPARE(xsOnRow(im, y, grau), dots);
            // All seven tick pixels are black, axis included: a half panel's rows begin 5 pixels
            // to the right of its axis and put no dot on it.
            QCOMPARE(xsOnRow(im, y, schwarz), (QList<int>{17 + p, 18 + p, 19 + p, 20 + p, 21 + p, 22 + p, 23 + p}));
        }
        for (int k = 30; k <= 240; k += 30) {
            QCOMPARE(ysInColumn(im, 20 + p + k, grau), steps(60, 380, 5));
            QCOMPARE(ysInColumn(im, 20 + p + k, schwarz), (QList<int>{377, 378, 379, 381, 382, 383, 384}));
        }
        QCOMPARE(ysInColumn(im, 20 + p, grau), QList<int>{});
        for (const QPoint q : {QPoint(20 + p, 40), QPoint(17 + p, 50), QPoint(23 + p, 50), QPoint(20 + p, 385),
                               QPoint(15 + p, 380), QPoint(270 + p, 380), QPoint(260 + p, 383),
                               QPoint(260 + p, 377)})
            QCOMPARE(im.pixel(q), schwarz);
        QCOMPARE(im.pixel(14 + p, 380), weiss);
        QCOMPARE(im.pixel(271 + p, 380), weiss);
        // Nothing of the panel lies outside its strip of the canvas.
        const int left = p == 0 ? 0 : 272;
        const int right = p == 0 ? 271 : 532;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if (x < left || x > right)
                    QCOMPARE(im.pixel(x, y), weiss);
    }

    void bothPanelsFillTheCanvas()
    {
        diagram().KartGitterHalb(0);
        diagram().KartGitterHalb(257);
        QCOMPARE(image().pixel(277, 200), schwarz);
        QCOMPARE(image().pixel(517, 200), grau);
        QCOMPARE(image().pixel(527, 380), schwarz);
        QCOMPARE(image().pixel(260, 200), grau);
        QCOMPARE(image().pixel(20, 200), schwarz);
    }

    // One gain 20 dB down (y 220) at a single index shows where that index lies.
    void oneTracePoint_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("winkel");
        QTest::addColumn<QList<int>>("xs");
        // Row 220 is touched only by the tip of the dip, since both neighbours are on row 60. The
        // 2-pixel pen adds the pixel to the right, hence pairs of x.
        QTest::newRow("index 0 at angle 0") << 0 << 0.0f << QList<int>{265, 266};
        QTest::newRow("index 90 at +90") << 90 << 90.0f << QList<int>{385, 386};
        // 180 degrees is drawn at 265 + 240 = 505. The left half then starts at the x of index
        // 181, 26, but at the height of index 180, so a dip there shows at both ends.
        QTest::newRow("index 180 at the right end, the pen then jumps left")
            << 180 << 180.0f << QList<int>{26, 27, 505, 506};
        QTest::newRow("index 181 at the left end") << 181 << 181.0f << QList<int>{26, 27};
        QTest::newRow("index 270 at -90") << 270 << 270.0f << QList<int>{145, 146};
        QTest::newRow("index 360 back at angle 0") << 360 << 360.0f << QList<int>{265, 266};
        // 0.375 * 1.33333 = 0.49999875 rounds down to 265, while 4/3 would give exactly 265.5,
        // which goes to the even 266.
        QTest::newRow("1.33333 per degree, not 4/3: 265.49999875 stays 265") << 10 << 0.375f << QList<int>{265, 266};
    }
    void oneTracePoint()
    {
        QFETCH(int, index);
        QFETCH(float, winkel);
        QFETCH(QList<int>, xs);
        store().WinkelH[index] = winkel;
        store().GewinnH[index] = -10;
        diagram().KartKurve(QStringLiteral("H"));
        QCOMPARE(xsOnRow(image(), 220, blau), xs);
        QCOMPARE(commands().canvas().drawing().penWidth(), 1);
    }

    void fullTraceRunsBetweenTheEnds()
    {
        diagram().KartKurve(QStringLiteral("V"));
        // The leftmost point is index 181 at 265 - 238.67 = 26.33, so the line starts at 26 and
        // not 25. The right end at 505 gains one pixel from the pen.
        QCOMPARE(xsOnRow(image(), 60, rot), steps(26, 506, 1));
        QCOMPARE(countPixels(image(), blau), 0);
        QCOMPARE(ysInColumn(image(), 300, rot), (QList<int>{60, 61}));  // 2-pixel pen
    }

    void twoPlaneTraces()
    {
        store().GewinnH[180] = -10;
        store().GewinnV[180] = -10;
        // These would appear 30 dB down, on row 300, which is checked to be empty below.
        store().GewinnH[181] = store().GewinnV[181] = -20;  // past 180: not drawn here
        diagram().KartKurvenHV();
        QCOMPARE(xsOnRow(image(), 220, blau), (QList<int>{260, 261}));
        QCOMPARE(xsOnRow(image(), 220, rot), (QList<int>{517, 518}));
        // Index 179 lies at 259 and the pen adds 260; the point at 180 itself has dipped to row
        // 220.
        QCOMPARE(xsOnRow(image(), 60, blau), steps(20, 260, 1));
        QCOMPARE(xsOnRow(image(), 60, rot), steps(277, 517, 1));
        QCOMPARE(xsOnRow(image(), 300, blau).size() + xsOnRow(image(), 300, rot).size(), 0);
        QCOMPARE(commands().canvas().drawing().penWidth(), 1);
    }

    void levelsBelowTheMaximum_data()
    {
        QTest::addColumn<float>("below");
        QTest::addColumn<int>("y");
        QTest::newRow("the maximum on the 0 dB row") << 0.0f << 60;
        QTest::newRow("2.5 dB on the first grid row") << 2.5f << 80;
        // 0.0625 dB is half a pixel and 0.1875 dB is one and a half. Rounding halves upwards would
        // give 61 for the first, so the two rows together pin half-to-even.
        QTest::newRow("half pixel 60.5 to even 60") << 0.0625f << 60;
        QTest::newRow("half pixel 61.5 to even 62") << 0.1875f << 62;
        QTest::newRow("39.9 dB just above the axis") << 39.9f << 379;
        QTest::newRow("40 dB on the axis") << 40.0f << 380;
        QTest::newRow("45 dB held on the axis") << 45.0f << 380;
        QTest::newRow("a null held on the axis") << 1009.99f << 380;
    }
    void levelsBelowTheMaximum()
    {
        QFETCH(float, below);
        QFETCH(int, y);
        // Every point gets the same level, so the trace is one horizontal line and any column away
        // from its ends shows its row.
        for (int i = 0; i <= 360; ++i)
            store().GewinnH[i] = store().VglGewinnH[i] = 10 - below;
        diagram().KartKurve(QStringLiteral("H"));
        QCOMPARE(ysInColumn(image(), 400, blau), (QList<int>{y, y + 1}));
        commands().canvas().clear();
        diagram().KartVergleich(QStringLiteral("H"));
        QCOMPARE(ysInColumn(image(), 400, gruen), QList<int>{y});
    }

    void firstPointIsHeldOnTheAxisToo()
    {
        // The first point starts the line instead of ending a segment, so its limit needs a check
        // of its own. 50 dB down would be y 460; held at 380, the pen reaches 381.
        store().GewinnH[0] = 10 - 50;
        diagram().KartKurve(QStringLiteral("H"));
        QCOMPARE(ysInColumn(image(), 265, blau).constLast(), 381);
        QCOMPARE(image().pixel(265, 380), blau);
    }

    void comparisonIsRelativeToItsOwnMaximum()
    {
        for (int i = 0; i <= 360; ++i)
            store().VglGewinnH[i] = store().VglGewinnV[i] = 3;
        // Measured from the comparison's own maximum of 3 this is 5 dB down, so y is 60 + 40 =
        // 100; measured from the main maximum of 10 it would be 156.
        store().VglGewinnV[90] = -2;
        store().VglMaxGewinn = 3;
        commands().canvas().drawing().setPenWidth(1);
        diagram().KartVergleich(QStringLiteral("V"));
        QList<int> top = steps(26, 505, 1);
        top.removeOne(385);  // the dip at 90 degrees leaves the row there
        QCOMPARE(xsOnRow(image(), 60, gruen), top);
        QCOMPARE(xsOnRow(image(), 100, gruen), QList<int>{385});
        QCOMPARE(countPixels(image(), blau) + countPixels(image(), rot), 0);
        QCOMPARE(commands().canvas().drawing().penWidth(), 1);

        // The pen is the caller's: the comparison never sets it.
        commands().canvas().clear();
        commands().canvas().drawing().setPenWidth(2);
        diagram().KartVergleichHV();
        QCOMPARE(commands().canvas().drawing().penWidth(), 2);
        QCOMPARE(ysInColumn(image(), 100, gruen), (QList<int>{60, 61}));
    }

    void comparisonRowIsFigured32Bit()
    {
        // 60 + 8.5625... is 128.500015 figured in 64 bits but exactly 128.5 in 32.
        store().GewinnH[45] = store().VglGewinnH[45] = 1.43749881f;
        diagram().KartKurve(QStringLiteral("H"));
        QCOMPARE(xsOnRow(image(), 130, blau), (QList<int>{325, 326}));  // 2-pixel pen from row 129
        commands().canvas().clear();
        diagram().KartVergleich(QStringLiteral("H"));
        QCOMPARE(xsOnRow(image(), 128, gruen), QList<int>{325});
        QCOMPARE(xsOnRow(image(), 129, gruen), QList<int>{});

        // 128.50000095 in 64 bits is held as the 32-bit 128.5, which goes to even.
        commands().canvas().clear();
        // The smallest step below 1.4375 is too small to survive in a 32-bit row value, so the
        // main trace also lands on 128 and its pen ends at 129.
        store().GewinnH[45] = std::nextafter(1.4375f, 0.0f);
        diagram().KartKurve(QStringLiteral("H"));
        QCOMPARE(xsOnRow(image(), 129, blau), (QList<int>{325, 326}));
        QCOMPARE(xsOnRow(image(), 130, blau), QList<int>{});
    }

    void otherPlaneLetterDrawsNothingButWritesCaptions_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::newRow("lower case") << "h";
        QTest::newRow("empty") << "";
        QTest::newRow("both") << "HV";
    }
    void otherPlaneLetterDrawsNothingButWritesCaptions()
    {
        QFETCH(QString, letter);
        store().DateiPfad = QStringLiteral("/x/muster.plt");
        store().VglPfad = QStringLiteral("/x/vergleich.plt");
        diagram().KartKurve(letter);
        diagram().KartVergleich(letter);
        // Every canvas pixel is still white, so an unknown letter must not fall back to one of the
        // planes. The captions are set all the same.
        QCOMPARE(countPixels(image(), weiss), Canvas::drawingWidth * Canvas::drawingHeight);
        QCOMPARE(commands().labels().LabelDatei->caption(), QStringLiteral(" Datei = muster.plt"));
        QCOMPARE(commands().labels().LabelDateiVergleich->caption(), QStringLiteral(" Datei = vergleich.plt"));
        QCOMPARE(commands().canvas().drawing().penWidth(), 1);
    }

    // Values from a file that no pixel can hold leave out the segments at that
    // point and nothing else: no wrap-around to the far side.
    void unrepresentablePointsAreLeftOut_data()
    {
        QTest::addColumn<float>("winkel");
        QTest::addColumn<float>("gewinn");
        QTest::addColumn<float>("maximum");
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("angle beyond 16-bit x") << 30000.0f << 10.0f << 10.0f;
        // 265 + 24378 * 1.33333 is about 32768.9, just over the 32767 that a 16-bit coordinate can
        // hold.
        QTest::newRow("angle just past 16-bit x") << 24378.0f << 10.0f << 10.0f;
        QTest::newRow("negative angle beyond 16-bit x") << -30000.0f << 10.0f << 10.0f;
        QTest::newRow("angle not a number") << nan << 10.0f << 10.0f;
        QTest::newRow("gain not a number") << 100.0f << nan << 10.0f;
        QTest::newRow("gain far above the maximum") << 100.0f << 1e30f << 10.0f;
        QTest::newRow("infinite gain") << 100.0f << inf << 10.0f;
    }
    void unrepresentablePointsAreLeftOut()
    {
        QFETCH(float, winkel);
        QFETCH(float, gewinn);
        QFETCH(float, maximum);
        store().WinkelH[100] = store().VglWinkelH[100] = winkel;
        store().GewinnH[100] = store().VglGewinnH[100] = gewinn;
        store().MaxGewinn = maximum;
        store().VglMaxGewinn = maximum;
        // Segments 99-100 and 100-101 are missing, which leaves x 399 open.
        QList<int> row = steps(26, 506, 1);
        row.removeOne(399);
        diagram().KartKurve(QStringLiteral("H"));
        QCOMPARE(xsOnRow(image(), 60, blau), row);
        QCOMPARE(countPixels(image(), blau), 2 * row.size());
        commands().canvas().clear();
        // The comparison's 1-pixel pen covers neither 506 nor 398, so its gap is two pixels wide.
        // The total count after it proves that nothing was drawn elsewhere.
        row.removeOne(506);
        row.removeOne(398);
        diagram().KartVergleich(QStringLiteral("H"));
        QCOMPARE(xsOnRow(image(), 60, gruen), row);
        QCOMPARE(countPixels(image(), gruen), row.size());
    }

    void sixteenBitPixels_data()
    {
        QTest::addColumn<double>("coordinate");
        QTest::addColumn<int>("pixel");  // 99999: none
        QTest::newRow("top of the range") << 32767.4 << 32767;
        // Rounding comes before the range check: 32767.5 goes to the even 32768 and is refused,
        // while -32768.5 goes to -32768 and still fits. 99999 can mark "none" because no 16-bit
        // value reaches it.
        QTest::newRow("half past the top would be 32768") << 32767.5 << 99999;
        QTest::newRow("bottom half goes to even -32768") << -32768.5 << -32768;
        QTest::newRow("below the range") << -32768.6 << 99999;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 99999;
        QTest::newRow("infinite") << -std::numeric_limits<double>::infinity() << 99999;
    }
    void sixteenBitPixels()
    {
        QFETCH(double, coordinate);
        QFETCH(int, pixel);
        const std::optional<std::int16_t> p = kart::pixel16(coordinate);
        QCOMPARE(p ? int(*p) : 99999, pixel);
    }

    void hugeGainSpanStaysOnTheAxis()
    {
        // The span is twice the largest float, which overflows 32 bits to infinity. Being far
        // below the maximum it must still be held on the axis, unlike an infinite gain, whose
        // point is left out.
        const float big = std::numeric_limits<float>::max();
        for (int i = 0; i <= 360; ++i)
            store().GewinnH[i] = store().VglGewinnH[i] = -big;
        store().MaxGewinn = big;
        store().VglMaxGewinn = big;
        diagram().KartKurve(QStringLiteral("H"));
        QCOMPARE(ysInColumn(image(), 400, blau), (QList<int>{380, 381}));
        commands().canvas().clear();
        diagram().KartVergleich(QStringLiteral("H"));
        QCOMPARE(ysInColumn(image(), 400, gruen), QList<int>{380});
    }
};

QTEST_MAIN(tst_Cartesian)
#include "tst_cartesian.moc"
