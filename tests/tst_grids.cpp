// 3-D tables of engine listings: the cuts through their maximum, chosen cuts,
// and grids that are ragged, cut off or hold nothing sound.
#include "ChosenCuts.h"
#include "PatternFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>

namespace {

const QString grids = QStringLiteral(LOBARA_TEST_DATA "/grids/");

using Zeile = std::array<double, 3>;  // theta, phi, total gain

// A listing of one 3-D table at 14.15 MHz.
QByteArray listing(const std::vector<Zeile>& zeilen, const char* umgebung = "FINITE GROUND - SOMMERFELD SOLUTION")
{
    QByteArray t = QByteArray("                            ") + umgebung
                   + "\n  FREQUENCY : 1.4150E+01 MHz\n DEGREES   DEGREES        DB       DB       DB\n";
    for (const Zeile& z : zeilen)
        t += QString::asprintf("%8.2f  %8.2f  %8.2f  %8.2f  %8.2f\n", z[0], z[1], z[2], z[2], z[2]).toLatin1();
    return t + "\n";
}

// theta 0..90 step 30, phi 0..270 step 90: the gain is theta + phi / 10.
std::vector<Zeile> kleinesRaster()
{
    std::vector<Zeile> z;
    for (int p = 0; p < 360; p += 90)
        for (int t = 0; t <= 90; t += 30)
            z.push_back({double(t), double(p), t + p / 10.0});
    return z;
}

QString geschrieben(QTemporaryDir& dir, const QByteArray& text, const char* name = "raster.out")
{
    const QString pfad = dir.filePath(name);
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return pfad;
}

bool istNull(float g) { return g <= -999.0f; }

}  // namespace

class tst_Grids : public QObject {
    Q_OBJECT
private slots:
    // The fixtures of nec2c: where the default cuts lie and what they show.
    void cutsThroughTheMaximum_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("boden");
        QTest::addColumn<double>("erhebung");
        QTest::addColumn<double>("azimut");
        QTest::addColumn<float>("maximum");
        QTest::newRow("whole sphere over ground") << "grid_sphere_gnd.out" << true << 20.0 << 0.0 << 12.82f;
        QTest::newRow("hemisphere, beam toward 180") << "grid_hemi_back_gnd.out" << true << 20.0 << 180.0 << 12.82f;
        QTest::newRow("free-space sphere") << "grid_sphere_fs.out" << false << 0.0 << 0.0 << 7.95f;
        QTest::newRow("rings 0..30 elevation") << "grid_rings_gnd.out" << true << 20.0 << 0.0 << 12.82f;
        QTest::newRow("coarse 10 degree grid") << "grid_coarse10_gnd.out" << true << 20.0 << 0.0 << 12.64f;
        QTest::newRow("theta -90..90, beam toward 135") << "grid_negtheta_fs.out" << false << 0.0 << 135.0 << 7.95f;
    }
    void cutsThroughTheMaximum()
    {
        QFETCH(QString, datei);
        QFETCH(bool, boden);
        QFETCH(double, erhebung);
        QFETCH(double, azimut);
        QFETCH(float, maximum);
        PatternRun run;
        QCOMPARE(loadRun(grids + datei, run), LoadError::None);
        const FrequencyPattern& f = run.frequencies.front();
        QVERIFY(f.hasH && f.hasV && f.hFromGrid && f.vFromGrid);
        QCOMPARE(f.overGround, boden);
        QCOMPARE(*f.hElevation, erhebung);
        QCOMPARE(*f.vAzimuth, azimut);
        QCOMPARE(*f.maxGewinn, maximum);
        // The maximum lies on both cuts: at its azimuth on the ring, its elevation on the plane.
        QCOMPARE(f.GewinnH[std::size_t(azimut)], maximum);
        QCOMPARE(f.GewinnV[std::size_t(boden ? 90 - (90 - erhebung) : 90 - erhebung)], maximum);
        QCOMPARE(run.tables.front().grid != nullptr, true);
    }

    // Over ground the V plane runs from the forward horizon over the zenith to
    // the one behind; the rings alone leave the middle of it null.
    void ringsLeaveTheZenithNull()
    {
        PatternRun run;
        QCOMPARE(loadRun(grids + "grid_rings_gnd.out", run), LoadError::None);
        const Sweep& v = run.frequencies.front().GewinnV;
        QVERIFY(!istNull(v[0]) && !istNull(v[30]) && !istNull(v[150]) && !istNull(v[170]));
        for (int e = 31; e < 150; ++e)
            QVERIFY2(istNull(v[std::size_t(e)]), qPrintable(QString::number(e)));
        QCOMPARE(v[330], v[30]);  // mirrored for the drawing
    }

    // A chosen cut: the nearest ring and plane; nothing chosen goes back to the maximum.
    void chosenCuts()
    {
        PatternRun run;
        QCOMPARE(loadRun(grids + "grid_coarse10_gnd.out", run), LoadError::None);
        FrequencyPattern f = run.frequencies.front();
        const Sweep durchMaximum = f.GewinnH;
        cutThrough(f, {44.0, 97.0});
        QCOMPARE(*f.hElevation, 40.0);
        QCOMPARE(*f.vAzimuth, 100.0);
        QVERIFY(f.GewinnH != durchMaximum);
        QCOMPARE(*f.maxGewinn, *run.frequencies.front().maxGewinn);  // still the grid's maximum
        cutThrough(f, {-30.0, 358.0});
        QCOMPARE(*f.hElevation, 0.0);
        QCOMPARE(*f.vAzimuth, 0.0);
        cutThrough(f, {});
        QCOMPARE(f.GewinnH, durchMaximum);
        QCOMPARE(steppedRing(*f.grid, 20, 1), 30.0);
        QCOMPARE(steppedRing(*f.grid, 90, 1), 90.0);
        QCOMPARE(turnedPlane(*f.grid, 0, -1), 350.0);
        QCOMPARE(turnedPlane(*f.grid, 350, 1), 0.0);
    }

    // Bad grids: what is sound is drawn, nothing else.
    void soundParts()
    {
        QTemporaryDir dir;
        std::vector<Zeile> z = kleinesRaster();
        z.erase(z.begin() + 5);                      // ragged: theta 30 at phi 90 is missing
        z.push_back({0, 0, 55});                     // a duplicate: the first one counts
        z.push_back({500, 0, 10});                   // beyond one turn
        z.push_back({60, 180, 1e6});                 // no antenna's gain
        PatternRun run;
        QCOMPARE(loadRun(geschrieben(dir, listing(z)), run), LoadError::None);
        const FrequencyPattern& f = run.frequencies.front();
        QCOMPARE(*f.maxGewinn, 117.0f);              // theta 90 at phi 270
        QCOMPARE(*f.hElevation, 0.0);
        QCOMPARE(*f.vAzimuth, 270.0);
        QCOMPARE(f.GewinnH[0], 90.0f);
        QCOMPARE(f.GewinnH[45], 94.5f);              // linear between two grid points
        QCOMPARE(f.GewinnH[360], 90.0f);             // the ring closes round the horizon
        const Grid& g = *f.grid;
        QCOMPARE(g.theta.size(), std::size_t(4));
        QVERIFY(istNull(g.at(1, 1)));
        QCOMPARE(g.at(0, 0), 0.0f);
    }

    void nothingSound_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<LoadError>("fehler");
        QTest::addColumn<QString>("meldung");
        std::vector<Zeile> nulls = kleinesRaster();
        for (Zeile& z : nulls)
            z[2] = -999.99;
        // The engine's nulls throughout: its solution failed, as for a cut of nulls.
        QTest::newRow("no gain at all") << listing(nulls) << LoadError::NoPattern << "kein verwendbares";
        QTest::newRow("one theta and one phi") << listing({{30, 90, 5}}) << LoadError::NoCut << "keine räumliche Tabelle";
        std::vector<Zeile> diagonal;
        for (int k = 0; k < 300; ++k)
            diagonal.push_back({k * 0.3, k * 1.1, 1});
        QTest::newRow("no two rows share an angle") << listing(diagonal) << LoadError::NoCut << "keine räumliche Tabelle";
    }
    void nothingSound()
    {
        QFETCH(QByteArray, text);
        QFETCH(LoadError, fehler);
        QFETCH(QString, meldung);
        QTemporaryDir dir;
        PatternStore s;
        QCOMPARE(loadMainPattern(s, QStringLiteral(LOBARA_TEST_DATA "/runs/yagi3_sweep_gnd_2fr.out")),
                 LoadError::None);
        const PatternStore vorher = s;
        const QString pfad = geschrieben(dir, text);
        QCOMPARE(loadMainPattern(s, pfad), fehler);
        QVERIFY(s == vorher);
        QVERIFY(loadErrorText(fehler, pfad).contains(meldung));
    }

    // A grid cut off at the end of the file keeps its whole rows.
    void cutOff_data()
    {
        QTest::addColumn<int>("weg");
        QTest::addColumn<float>("phi270theta90");
        QTest::newRow("after a whole row") << 0 << 117.0f;
        QTest::newRow("before the last line end") << 1 << -999.99f;
        QTest::newRow("inside the last row") << 20 << -999.99f;
    }
    void cutOff()
    {
        QFETCH(int, weg);
        QFETCH(float, phi270theta90);
        QTemporaryDir dir;
        QByteArray text = listing(kleinesRaster());
        text.chop(1 + weg);  // the empty line that ends the table, and weg bytes of the last row
        PatternRun run;
        QCOMPARE(loadRun(geschrieben(dir, text), run), LoadError::None);
        const Grid& g = *run.frequencies.front().grid;
        QCOMPARE(g.at(3, 3), phi270theta90);
        QCOMPARE(g.at(2, 3), 87.0f);
    }

    // Phi looping fastest gives the same grid; a part of the circle leaves the rest null.
    void loopOrderAndPartialRange()
    {
        QTemporaryDir dir;
        std::vector<Zeile> phiZuerst;
        for (int t = 0; t <= 90; t += 30)
            for (int p = 0; p < 360; p += 90)
                phiZuerst.push_back({double(t), double(p), t + p / 10.0});
        PatternRun a;
        PatternRun b;
        QCOMPARE(loadRun(geschrieben(dir, listing(kleinesRaster()), "a.out"), a), LoadError::None);
        QCOMPARE(loadRun(geschrieben(dir, listing(phiZuerst), "b.out"), b), LoadError::None);
        QCOMPARE(b.frequencies.front().grid->gain, a.frequencies.front().grid->gain);
        QCOMPARE(b.frequencies.front().GewinnH, a.frequencies.front().GewinnH);

        std::vector<Zeile> viertel;
        for (int p = 0; p <= 90; p += 30)
            for (int t = 0; t <= 90; t += 30)
                viertel.push_back({double(t), double(p), 5});
        PatternRun c;
        QCOMPARE(loadRun(geschrieben(dir, listing(viertel), "c.out"), c), LoadError::None);
        const FrequencyPattern& f = c.frequencies.front();
        QCOMPARE(f.GewinnH[45], 5.0f);
        QVERIFY(istNull(f.GewinnH[91]) && istNull(f.GewinnH[300]) && istNull(f.GewinnH[360]));
        QCOMPARE(f.GewinnV[90], 5.0f);     // the zenith
        QVERIFY(istNull(f.GewinnV[120]));  // phi 180 is not in the table
    }

    // In free space the plane goes round the full circle: theta at phi, then
    // back up through phi + 180.
    void freeSpacePlane()
    {
        QTemporaryDir dir;
        std::vector<Zeile> z;
        for (int p = 0; p < 360; p += 90)
            for (int t = 0; t <= 180; t += 45)
                z.push_back({double(t), double(p), t + p / 10.0});
        PatternRun run;
        QCOMPARE(loadRun(geschrieben(dir, listing(z, "FREE SPACE")), run), LoadError::None);
        FrequencyPattern f = run.frequencies.front();
        QVERIFY(!f.overGround);
        cutThrough(f, {0.0, 90.0});
        QCOMPARE(f.GewinnV[45], 54.0f);    // theta 45 at phi 90
        QCOMPARE(f.GewinnV[315], 72.0f);   // theta 45 at phi 270
        QCOMPARE(f.GewinnV[0], 9.0f);      // the zenith, first found at phi 90
    }
};

QTEST_GUILESS_MAIN(tst_Grids)
#include "tst_grids.moc"
