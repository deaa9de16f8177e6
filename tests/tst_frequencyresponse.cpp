// The frequency response of a run: its CSV table and its chart.
#include "FrequencyResponse.h"
#include "PatternFile.h"
#include "ResponseChart.h"
#include "SweepTouchstone.h"

#include "TestSupport.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Loads recorded runs from the test data, turns them into response points and checks what is made
// of these: the CSV text and the drawn chart. The chart tests draw the image first and then ask
// layout() for the same size, so that its scales turn a known frequency or value into the pixel to
// look at. Curves are recognised by their exact colour alone. The last test alters loaded points
// before it draws them, the others take the files as they are.
QString data(const QString& name) { return QStringLiteral(LOBARA_TEST_DATA "/") + name; }

// A file that does not load ends the whole program through qFatal, because the QtTest checks
// cannot leave a function that returns a value. z0 is the reference of the SWR: R 71.851 and X
// -1.4531 against 50 ohms give 1.438.
std::vector<ResponsePoint> responseOf(const QString& name, double z0 = 50)
{
    PatternRun run;
    if (const LoadError e = loadRun(data(name), run); e != LoadError::None)
        qFatal("%s", qPrintable(loadErrorText(e, name)));
    return frequencyResponse(run, z0);
}

// Empty parts are kept, so a text whose last line ends with a line feed gives one empty string
// more than it has lines.
QStringList linesOf(const std::string& csv) { return QString::fromStdString(csv).split(QLatin1Char('\n')); }

// The colours of the curves: SWR, R, X, gain, F/B.
const QRgb swrBlau = qRgb(0x00, 0x72, 0xB2);
const QRgb rOrange = qRgb(0xE6, 0x9F, 0x00);
const QRgb xGruen = qRgb(0x00, 0x9E, 0x73);
const QRgb gewinnRot = qRgb(0xD5, 0x5E, 0x00);
const QRgb fbPurpur = qRgb(0xCC, 0x79, 0xA7);
// The take-off curve. It differs from the blue of the SWR, so an exact comparison never counts one
// for the other.
const QRgb erhebungBlau = qRgb(0x56, 0xB4, 0xE9);

// Counts exact matches only: pixels blended at a smoothed edge are left out, which is why callers
// ask for a minimum and not for a fixed number. The area is widened to whole pixels and clipped to
// the image, so an area reaching outside is harmless and one wholly outside gives 0.
int pixelsIn(const QImage& image, const QRectF& area, QRgb colour)
{
    int n = 0;
    const QRect r = area.toAlignedRect() & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

}  // namespace

class FrequencyResponseTest : public QObject {
    Q_OBJECT
private slots:
    void csvOfASweep();
    void csvOfAPlotFileHasNoImpedance();
    void chartShowsEveryCurve();
    void chartWithoutImpedanceLeavesTheSwrPanelEmpty();
    void chartOfSwrBeyondItsRangeSaysSo();
    void frequencyUnderTheMouse();
    void chartOfValuesBeyondAnyAxis();
    void runOverTwoGroundsKeepsThemApart();
};

void FrequencyResponseTest::csvOfASweep()
{
    const QStringList lines = linesOf(responseCsv(responseOf(QStringLiteral("sweeps/dipole_resonance_21.out"))));
    QCOMPARE(lines.first(), QStringLiteral("frequency_mhz,impedance_r_ohm,impedance_x_ohm,swr,max_dbi,max_dbd,fb_db,"
                                           "fr_db,takeoff_deg,azimuth_deg,beamwidth_h_deg,beamwidth_v_deg,source_tag,source_segment"));
    QCOMPARE(lines.size(), 1 + 21 + 1);  // the last line ends too
    QVERIFY(lines.last().isEmpty());
    // 14.25 MHz: R 71.851, X -1.4531 in the listing; free space: no take-off.
    QCOMPARE(lines[14].section(QLatin1Char(','), 0, 3), QStringLiteral("14.250,71.85,-1.45,1.438"));
    QCOMPARE(lines[14].section(QLatin1Char(','), 8, 8), QString());
}

void FrequencyResponseTest::csvOfAPlotFileHasNoImpedance()
{
    const QStringList lines = linesOf(responseCsv(responseOf(QStringLiteral("runs/yagi3_sweep_gnd.plt"))));
    QCOMPARE(lines.size(), 1 + 3 + 1);
    for (int k = 1; k <= 3; ++k) {
        // section() keeps the separators between the fields it returns, so three empty fields
        // leave exactly two commas.
        QVERIFY2(lines[k].section(QLatin1Char(','), 1, 3) == QStringLiteral(",,"), qPrintable(lines[k]));
        QVERIFY(!lines[k].section(QLatin1Char(','), 4, 4).isEmpty());  // the gain is there
    }
}

void FrequencyResponseTest::chartShowsEveryCurve()
{
    const ResponseChart chart(responseOf(QStringLiteral("sweeps/yagi3_sweep_gnd_11.out")), QStringLiteral("yagi"));
    const QImage image = chart.image();
    QVERIFY(image.width() >= 640 && image.height() >= 480);
    const ResponseChart::Layout l = chart.layout(image.size());
    // The first entry names std::pair and fixes the element type; the braces after it convert to
    // that type. Each colour is sought in its own panel, so a curve drawn in the wrong one fails.
    for (const auto& [colour, panel] : {std::pair{swrBlau, l.upper}, {rOrange, l.upper}, {xGruen, l.upper},
                                        {gewinnRot, l.lower}, {fbPurpur, l.lower}, {erhebungBlau, l.lower}})
        QVERIFY2(pixelsIn(image, panel, colour) > 300, qPrintable(QString::number(colour, 16)));
    // The lowest SWR, 1.952 at 14.00 MHz, lies on its curve, inside the ring that marks it.
    const QPointF tiefst(l.xOf(14.0), l.yOf(l.upper, l.swr, 1.952));
    QCOMPARE(image.pixel(tiefst.toPoint()), swrBlau);
    // The strip ends about five pixels above the point, so it meets the top of the ring and not
    // its centre, which the curve fills.
    QVERIFY(pixelsIn(image, QRectF(tiefst.x() - 1, tiefst.y() - 9, 3, 4), qRgb(0, 0, 0)) > 0);
    // The 2:1 line runs across the panel, dashed.
    const int y2 = int(std::lround(l.yOf(l.upper, l.swr, 2)));
    // Three rows are searched, from y2 - 1 to y2 + 1, so that rounding the height by a pixel does
    // not matter. The gaps between the dashes keep the count below the full width.
    QVERIFY(pixelsIn(image, QRectF(l.upper.left() + 130, y2 - 1, l.upper.width() - 130, 3), qRgb(0, 0, 0)) > 200);
}

void FrequencyResponseTest::chartWithoutImpedanceLeavesTheSwrPanelEmpty()
{
    const ResponseChart chart(responseOf(QStringLiteral("runs/yagi3_sweep_gnd.plt")), QStringLiteral("plt"));
    const QImage image = chart.image();
    const ResponseChart::Layout l = chart.layout(image.size());
    for (QRgb colour : {swrBlau, rOrange, xGruen})
        QCOMPARE(pixelsIn(image, l.upper, colour), 0);
    // The missing impedance must not take the gain curve with it.
    QVERIFY(pixelsIn(image, l.lower, gewinnRot) > 300);
    QCOMPARE(chart.swrNote(), QStringLiteral("keine Eingangsimpedanz in der Datei"));
}

// R and X at every frequency, but no SWR under 100: the file has an impedance, the note says why there is no curve.
void FrequencyResponseTest::chartOfSwrBeyondItsRangeSaysSo()
{
    const ResponseChart chart(responseOf(QStringLiteral("sweeps/short_dipole_5.out")), QStringLiteral("kurz"));
    const QImage image = chart.image();
    const ResponseChart::Layout l = chart.layout(image.size());
    QCOMPARE(pixelsIn(image, l.upper, swrBlau), 0);
    // X is still drawn, which shows that only the SWR was left out.
    QVERIFY(pixelsIn(image, l.upper, xGruen) > 100);
    QCOMPARE(chart.swrNote(), QStringLiteral("SWR an jeder Frequenz über 99.999"));
    const ResponseChart dipol(responseOf(QStringLiteral("sweeps/dipole_resonance_21.out")), QStringLiteral("dipol"));
    QCOMPARE(dipol.swrNote(), QString());
}

void FrequencyResponseTest::frequencyUnderTheMouse()
{
    const ResponseChart chart(responseOf(QStringLiteral("sweeps/dipole_resonance_21.out")), QStringLiteral("dipol"));
    const QSize size(900, 700);
    const ResponseChart::Layout l = chart.layout(size);
    for (int k = 0; k < 21; ++k) {
        const double x = l.xOf(13.6 + 0.05 * k);
        // Three pixels to the right in the upper panel, then three to the left in the lower: the
        // nearest frequency is found from both sides and in both panels.
        QCOMPARE(chart.frequencyAt(size, {x + 3, l.upper.center().y()}), std::optional(k));
        QCOMPARE(chart.frequencyAt(size, {x - 3, l.lower.center().y()}), std::optional(k));
    }
    // Outside the panels there is no nearest frequency, only no answer.
    QCOMPARE(chart.frequencyAt(size, {2, 2}), std::nullopt);
    // In free space there is no take-off: no curve, no legend, no axis for it.
    const QImage image = chart.image(size);
    QCOMPARE(countPixels(image, erhebungBlau), 0);
    QCOMPARE(chart.readout(13), QStringLiteral("14.250 MHz: SWR 1.438, R 71.85 Ω, X -1.45 Ω, Gewinn 2.14 dBi, "
                                               "F/B 0.00 dB, Erhebung –°"));
}

// Numbers a hostile listing can give: the chart is drawn all the same, its
// axes as wide as the ordinary values need.
void FrequencyResponseTest::chartOfValuesBeyondAnyAxis()
{
    std::vector<ResponsePoint> points = responseOf(QStringLiteral("sweeps/yagi3_sweep_gnd_11.out"));
    Figures& f = points[4].figures;
    // All these numbers are finite, so a test for infinity alone would let them through to the
    // axes. Points 4 and 5 are the only ones altered; the other nine of the sweep keep ordinary
    // values for the axes to fit.
    f.impedanceR = 1e300;
    f.impedanceX = -1e308;
    f.swr.reset();
    f.maxGainDbi = 1e30;
    f.frontToBack = -3e38;
    points[5].mhz = 1e6;
    const ResponseChart chart(points, QStringLiteral("feindlich"));
    const QImage image = chart.image();
    const ResponseChart::Layout l = chart.layout(image.size());
    QVERIFY(l.ohm.hi < 100 && l.ohm.lo > -100);
    QVERIFY(l.db.hi < 100);
    QVERIFY(pixelsIn(image, l.upper, rOrange) > 100);
    // Which point is found is left open. It only has to be one, although 1e6 MHz lies far from the
    // rest of the sweep.
    QCOMPARE(chart.frequencyAt(image.size(), l.upper.center()).has_value(), true);
}

QTEST_MAIN(FrequencyResponseTest)
// One frequency over two grounds: the band figures of each apart (X changing
// sign from one ground to the other is no resonance), the Touchstone the first
// ground's, each frequency once.
void FrequencyResponseTest::runOverTwoGroundsKeepsThemApart()
{
    const std::vector<ResponsePoint> points = responseOf(QStringLiteral("engines/nec4_dipole_two_grounds.out"));
    const ResponseChart chart(points, QStringLiteral("lauf"));
    QCOMPARE(chart.bandText(), QStringLiteral("Boden 1: SWR-Minimum 1.806 bei 7.000 MHz; "
                                              "Boden 2: SWR-Minimum 1.719 bei 7.000 MHz"));
    const QStringList touchstone = linesOf(sweepTouchstone(points, QStringLiteral("lauf"), 50));
    QVERIFY(touchstone.contains(QStringLiteral("! ground 1 of the listing only; rows over its other grounds left out: 1")));
    QCOMPARE(touchstone.filter(QRegularExpression(QStringLiteral("^7\\.000000 "))).size(), 1);
    // A listing of one ground keeps its one line of band figures.
    QCOMPARE(ResponseChart(responseOf(QStringLiteral("sweeps/dipole_resonance_21.out")), QString()).bandText(),
             QStringLiteral("Resonanz 14.264 MHz · SWR-Minimum 1.437 bei 14.238 MHz · 2:1 13.905–14.597 MHz (0.691 MHz)"));
}

#include "tst_frequencyresponse.moc"
