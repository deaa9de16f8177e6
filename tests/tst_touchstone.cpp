// Touchstone files of one port in and out, the band figures of a sweep, and
// the measurement and the Smith chart as the charts draw them.
#include "BandFigures.h"
#include "FrequencyResponse.h"
#include "PatternFile.h"
#include "ResponseChart.h"
#include "SmithChart.h"
#include "SweepTouchstone.h"
#include "TouchstoneReader.h"
#include "TouchstoneWriter.h"

#include "TestSupport.h"

#include <QBuffer>
#include <QTest>

namespace {

TouchstoneResult read(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return readTouchstone(buffer, QStringLiteral("mess.s1p"));
}

std::vector<ResponsePoint> responseOf(const QString& name, double z0 = 50)
{
    PatternRun run;
    const QString pfad = QStringLiteral(LOBARA_TEST_DATA "/") + name;
    if (const LoadError e = loadRun(pfad, run); e != LoadError::None && run.impedanceOnly.empty())
        qFatal("%s", qPrintable(loadErrorText(e, name)));
    return sweepResponse(run, z0);
}

}  // namespace

class TestTouchstone : public QObject {
    Q_OBJECT

private slots:
    // Each row: a file, and its last point as an impedance in ohms with the file's reference.
    void reads_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("mhz");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("z0");
        QTest::newRow("MHz S RI") << QByteArray("# MHZ S RI R 50\n14 0 0\n") << 1 << 14.0 << 50.0 << 0.0 << 50.0;
        QTest::newRow("no option line: GHz S MA R 50") << QByteArray("0.014 0.5 0\n") << 1 << 14.0 << 150.0 << 0.0 << 50.0;
        QTest::newRow("lower case, any order, kHz")
            << QByteArray("# ri r 75 khz s\n14000 0.2 0.0\n") << 1 << 14.0 << 112.5 << 0.0 << 75.0;
        QTest::newRow("Hz, dB and angle")
            << QByteArray("# Hz S DB R 50\n14e6 -6.0205999133 180\n") << 1 << 14.0 << 50.0 / 3 << 0.0 << 50.0;
        QTest::newRow("MA at 90 degrees: a pure reactance")
            << QByteArray("# MHZ S MA R 50\n14 1 90\n") << 1 << 14.0 << 0.0 << 50.0 << 50.0;
        QTest::newRow("1.1 Z normalised to R") << QByteArray("# MHZ Z RI R 50\n14 1.5 -0.2\n") << 1 << 14.0 << 75.0
                                               << -10.0 << 50.0;
        QTest::newRow("1.1 Y normalised to R") << QByteArray("# MHZ Y MA R 50\n14 2 0\n") << 1 << 14.0 << 25.0 << 0.0
                                               << 50.0;
        QTest::newRow("R as a float, blanks and comments everywhere")
            << QByteArray("  ! vna export\n   # GHZ S RI R 5.0e1 ! trailing\n\t0.014 +0.0 0 ! data\n") << 1 << 14.0
            << 50.0 << 0.0 << 50.0;
        QTest::newRow("a later option line is ignored")
            << QByteArray("# MHZ S RI R 50\n# GHZ S RI R 75\n14 0 0\n15 0.5 0\n") << 2 << 15.0 << 150.0 << 0.0 << 50.0;
        QTest::newRow("CR LF line ends") << QByteArray("# MHZ S RI R 50\r\n14 0 0\r\n14.5 0 0\r\n") << 2 << 14.5 << 50.0
                                         << 0.0 << 50.0;
        QTest::newRow("2.0: Z in ohms, [Reference] over R")
            << QByteArray("[Version] 2.0\n# MHz Z RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 2\n"
                          "[Reference] 75\n[Network Data]\n14 60 -5\n15 70 5\n[End]\n")
            << 2 << 15.0 << 70.0 << 5.0 << 75.0;
        QTest::newRow("2.0: reference on its own line, information skipped")
            << QByteArray("[version] 2.0\n# MHz S RI\n[Number of Ports] 1\n[Reference]\n 25\n[Begin Information]\n"
                          "1 2 3\n[End Information]\n[Network Data]\n14 0 0\n[End]\n")
            << 1 << 14.0 << 25.0 << 0.0 << 25.0;
        QTest::newRow("2.0: Y in siemens") << QByteArray("[Version] 2.0\n# MHz Y RI\n[Number of Ports] 1\n"
                                                         "[Network Data]\n14 0.02 0\n")
                                           << 1 << 14.0 << 50.0 << 0.0 << 50.0;
    }
    void reads()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, points);
        const TouchstoneResult t = read(file);
        QVERIFY2(t.port, qPrintable(t.error));
        QCOMPARE(int(t.port->points.size()), points);
        const PortPoint& p = t.port->points.back();
        QTEST(p.mhz, "mhz");
        QFETCH(double, r);
        QFETCH(double, x);
        QVERIFY2(std::abs(p.z.r - r) < 1e-6, qPrintable(QString::number(p.z.r)));
        QVERIFY2(std::abs(p.z.x - x) < 1e-6, qPrintable(QString::number(p.z.x)));
        QTEST(t.port->z0, "z0");
    }

    // Nothing drawn from a file that is not one port: the message names the file and says what is wrong.
    void refuses_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("why");
        QTest::newRow("empty") << QByteArray() << "keine Werte.";
        QTest::newRow("comments and options only") << QByteArray("! nichts\n# MHZ S RI R 50\n") << "keine Werte.";
        QTest::newRow("a bad number") << QByteArray("# MHZ S RI R 50\n14 0,5 0\n") << "Zeile 2: „0,5“ ist keine Zahl.";
        QTest::newRow("frequency zero") << QByteArray("0 0 0\n") << "Zeile 1: Frequenz „0“ ist nicht größer als null.";
        QTest::newRow("negative frequency") << QByteArray("-1 0 0\n") << "Zeile 1: Frequenz „-1“ ist nicht größer als null.";
        QTest::newRow("reference zero") << QByteArray("# MHZ S RI R 0\n14 0 0\n")
                                        << "Zeile 1: Bezugsimpedanz „0“ ist nicht größer als null.";
        QTest::newRow("2.0 reference negative") << QByteArray("[Version] 2.0\n[Reference] -50\n")
                                                << "Zeile 2: Bezugsimpedanz „-50“ ist nicht größer als null.";
        QTest::newRow("a two-port row") << QByteArray("# MHZ S RI R 50\n14 0 0 1 0 1 0 0 0\n")
                                        << "Zeile 2: 9 Werte in einer Zeile: die Datei hat mehr als ein Tor.";
        QTest::newRow("2.0 of two ports") << QByteArray("[Version] 2.0\n# MHz S RI\n[Number of Ports] 2\n")
                                          << "Zeile 3: die Datei hat 2 Tore; gelesen wird eine Datei eines Tores.";
        QTest::newRow("unsorted") << QByteArray("# MHZ S RI R 50\n14 0 0\n13 0 0\n")
                                  << "Zeile 3: Frequenz „13“ ist kleiner als die davor.";
        QTest::newRow("repeated") << QByteArray("# MHZ S RI R 50\n14 0 0\n14 0 0\n") << "Zeile 3: Frequenz „14“ steht zweimal.";
        QTest::newRow("S11 of 1: no finite impedance")
            << QByteArray("# MHZ S RI R 50\n14 1 0\n") << "Zeile 2: der Wert gibt keine endliche Impedanz.";
        QTest::newRow("an unknown option") << QByteArray("# MHZ Q RI\n") << "Zeile 1: unbekannte Angabe „Q“ in der Optionszeile.";
        QTest::newRow("2.0 with fewer rows than it names")
            << QByteArray("[Version] 2.0\n[Number of Ports] 1\n[Number of Frequencies] 3\n[Network Data]\n1 0 0\n")
            << "[Number of Frequencies] nennt 3, die Datei hält 1.";
        QTest::newRow("binary") << QByteArray("# MHZ\n\0\x01\x02", 9) << "Zeile 2: keine Textdatei.";
    }
    void refuses()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, why);
        const TouchstoneResult t = read(file);
        QVERIFY(!t.port);
        QCOMPARE(t.error, "Datei mess.s1p ist keine lesbare Touchstone-Datei eines Tores: " + why);
    }

    // The files of tests/data/touchstone as they lie on disk.
    void readsTheFixtures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("points");  // 0: refused
        QTest::addColumn<double>("z0");
        QTest::newRow("1.1 RI") << "dipole_ri.s1p" << 4 << 50.0;
        QTest::newRow("1.1 dB in GHz at 75 ohms") << "dipole_db_75.s1p" << 2 << 75.0;
        QTest::newRow("2.0 keywords") << "dipole_v2.ts" << 2 << 50.0;
        QTest::newRow("two ports") << "two_port.s2p" << 0 << 0.0;
    }
    void readsTheFixtures()
    {
        QFETCH(QString, file);
        QFETCH(int, points);
        const TouchstoneResult t = readTouchstoneFile(QStringLiteral(LOBARA_TEST_DATA "/touchstone/") + file);
        QCOMPARE(t.port ? int(t.port->points.size()) : 0, points);
        if (!t.port) {
            QVERIFY(t.error.contains(file) && t.error.contains(QStringLiteral("mehr als ein Tor")));
            return;
        }
        QTEST(t.port->z0, "z0");
        // Every one is a dipole near 14 MHz: R of 60 to 80 ohms.
        for (const PortPoint& p : t.port->points)
            QVERIFY2(p.mhz > 13.8 && p.mhz < 14.6 && p.z.r > 55 && p.z.r < 85, qPrintable(QString::number(p.z.r)));
    }

    void missingFile()
    {
        const TouchstoneResult t = readTouchstoneFile(QStringLiteral("/nicht/da.s1p"));
        QVERIFY(!t.port);
        QCOMPARE(t.error, QStringLiteral("Datei /nicht/da.s1p nicht gefunden."));
    }

    // What is written reads back as the impedances it was written from, in every locale.
    void writtenReadsBack()
    {
        const OnePort port{{{13.6, {62.659, -69.13}}, {14.25, {71.851, -1.4531}}, {28.44, {4500.5, 12.25}}}, 75};
        const std::string text = touchstoneText(port, {QStringLiteral("file: a b.out")});
        QVERIFY(QByteArray::fromStdString(text).startsWith("! file: a b.out\n# MHZ S RI R 75\n13.600000 "));
        const TouchstoneResult t = read(QByteArray::fromStdString(text));
        QVERIFY2(t.port, qPrintable(t.error));
        QCOMPARE(t.port->z0, 75.0);
        QCOMPARE(t.port->points.size(), port.points.size());
        for (std::size_t k = 0; k < port.points.size(); ++k) {
            QCOMPARE(t.port->points[k].mhz, port.points[k].mhz);
            // nine decimals of S11: far inside the listing's five digits
            QVERIFY(std::abs(t.port->points[k].z.r - port.points[k].z.r) < 1e-5 * port.points[k].z.r);
            QVERIFY(std::abs(t.port->points[k].z.x - port.points[k].z.x) < 1e-5 * port.points[k].z.r);
        }
    }

    // A frequency without an impedance is left out of the rows and counted in a comment; the source is named.
    void sweepLeavesOutFrequenciesWithoutImpedance()
    {
        std::vector<ResponsePoint> points(3);
        points[0].mhz = 14.2;
        points[1].mhz = 14.0;
        points[2].mhz = 14.1;
        for (ResponsePoint* p : {&points[0], &points[1]}) {
            p->figures.impedanceR = 50;
            p->figures.impedanceX = 0;
            p->figures.sourceTag = 2;
            p->figures.sourceSegment = 32;
        }
        const QStringList lines = QString::fromStdString(sweepTouchstone(points, QStringLiteral("a.out"), 75)).split('\n');
        QCOMPARE(lines, (QStringList{"! Touchstone 1.1, one port, written by Lobara", "! file: a.out",
                                     "! source: tag 2, segment 32", "! Z0: 75.00 ohm",
                                     "! 1 frequencies without an impedance are left out", "# MHZ S RI R 75",
                                     "14.000000 -0.200000000 0.000000000", "14.200000 -0.200000000 0.000000000", ""}));
    }

    void bandFigures_data()
    {
        QTest::addColumn<std::vector<BandSample>>("samples");
        QTest::addColumn<std::vector<double>>("resonances");
        QTest::addColumn<std::vector<double>>("edges");  // from, to of each band
        QTest::addColumn<double>("swrMinMhz");
        // X from -50 to 50 at R 50: resonance and minimum (SWR 1) half way; SWR 2 where |X| = 35.355
        QTest::newRow("one line through resonance")
            << std::vector<BandSample>{{10, FeedImpedance{50, -50}}, {20, FeedImpedance{50, 50}}}
            << std::vector<double>{15} << std::vector<double>{15 - 3.5355339, 15 + 3.5355339} << 15.0;
        QTest::newRow("X 0 at a frequency counts once")
            << std::vector<BandSample>{{10, FeedImpedance{50, -50}}, {15, FeedImpedance{50, 0}}, {20, FeedImpedance{50, 50}}}
            << std::vector<double>{15} << std::vector<double>{15 - 3.5355339, 15 + 3.5355339} << 15.0;
        QTest::newRow("a gap breaks the band and no resonance across it")
            << std::vector<BandSample>{{10, FeedImpedance{50, -10}}, {15, {}}, {20, FeedImpedance{50, 10}}}
            << std::vector<double>{} << std::vector<double>{} << 10.0;
        QTest::newRow("a band to the end of the sweep")
            << std::vector<BandSample>{{10, FeedImpedance{200, 0}}, {20, FeedImpedance{50, 0}}}
            << std::vector<double>{10, 20} << std::vector<double>{10 + 10.0 * 100 / 150, 20} << 20.0;
    }
    void bandFigures()
    {
        QFETCH(std::vector<BandSample>, samples);
        QFETCH(std::vector<double>, resonances);
        QFETCH(std::vector<double>, edges);
        const BandFigures b = ::bandFigures(samples, 50);
        QCOMPARE(b.resonances.size(), resonances.size());
        for (std::size_t k = 0; k < resonances.size(); ++k)
            QVERIFY(std::abs(b.resonances[k] - resonances[k]) < 1e-9);
        QCOMPARE(b.bands.size() * 2, edges.size());
        for (std::size_t k = 0; k < b.bands.size(); ++k) {
            QVERIFY2(std::abs(b.bands[k].from - edges[2 * k]) < 1e-6, qPrintable(QString::number(b.bands[k].from)));
            QVERIFY2(std::abs(b.bands[k].to - edges[2 * k + 1]) < 1e-6, qPrintable(QString::number(b.bands[k].to)));
        }
        QVERIFY(b.swrMinMhz);
        QFETCH(double, swrMinMhz);
        QVERIFY2(std::abs(*b.swrMinMhz - swrMinMhz) < 1e-6, qPrintable(QString::number(*b.swrMinMhz)));
    }

    // A measurement wider than the run widens the frequency axis and is drawn in its thin lines beyond the run.
    void measuredOverTheRun()
    {
        ResponseChart chart(responseOf(QStringLiteral("sweeps/dipole_resonance_21.out")), QStringLiteral("dipol"));
        const QSize size(800, 600);
        QCOMPARE(chart.layout(size).x.lo, 13.6);
        const OnePort port{{{13.0, {40, -120}}, {15.0, {90, 80}}}, 50};
        chart.setMeasured(port, QStringLiteral("mess.s1p"), 50);
        const ResponseChart::Layout l = chart.layout(size);
        QCOMPARE(l.x.lo, 13.0);
        QCOMPARE(l.x.hi, 15.0);
        const QImage image = chart.image(size);
        // Left of the run's first frequency only the measurement is drawn: its R in orange.
        const QRectF links(l.upper.left() + 2, l.upper.top() + 2, l.xOf(13.5) - l.upper.left() - 4, l.upper.height() - 4);
        int orange = 0;
        for (int y = int(links.top()); y < int(links.bottom()); ++y)
            for (int x = int(links.left()); x < int(links.right()); ++x)
                orange += image.pixel(x, y) == qRgb(0xE6, 0x9F, 0x00);
        QVERIFY(orange > 5);
        QVERIFY(chart.bandText().startsWith(QStringLiteral("Resonanz 14.264 MHz · SWR-Minimum 1.437 bei 14.238 MHz")));
    }

    // The mouse on a point of the locus reads that frequency; far from it, none.
    void smithReadout()
    {
        const std::vector<ResponsePoint> points = responseOf(QStringLiteral("sweeps/dipole_resonance_21.out"));
        const SmithChart smith(points, QStringLiteral("dipol"), 50);
        const QSize size(800, 600);
        const int k = points[13].index;  // 14.25 MHz
        const std::optional<QPointF> g = smith.gammaOf(k);
        QVERIFY(g);
        QCOMPARE(smith.frequencyAt(size, smith.placeOf(size, g->x(), g->y())), std::optional<int>(k));
        QCOMPARE(smith.frequencyAt(size, QPointF(5, 5)), std::nullopt);
        QCOMPARE(smith.readout(k), QStringLiteral("14.250 MHz: R 71.85 Ω, X -1.45 Ω, SWR 1.438"));
        // Γ = (Z - 50) / (Z + 50) of 71.851 - j1.4531
        QVERIFY(std::abs(g->x() - 0.17944) < 1e-4 && std::abs(g->y() + 0.00979) < 1e-4);
        const QImage image = smith.image(size);
        QCOMPARE(image.pixel(smith.unitCircle(size).center().toPoint() + QPoint(0, -40)), qRgb(255, 255, 255));
    }
};

QTEST_MAIN(TestTouchstone)
#include "tst_touchstone.moc"
