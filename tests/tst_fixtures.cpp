#include "Beamwidth.h"
#include "PatternFile.h"

#include <QTest>

#include <QFile>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <clocale>

namespace {

const QString daten = QStringLiteral(LOBARA_TEST_DATA);

PatternStore geladen(const QString& datei)
{
    PatternStore s;
    const LoadError fehler = loadMainPattern(s, daten + "/" + datei);
    if (fehler != LoadError::None)
        qWarning("%s", qPrintable(loadErrorText(fehler, datei)));
    return s;
}

std::uint64_t fnv1a(std::uint64_t h, const Sweep& sweep)
{
    const auto* b = reinterpret_cast<const unsigned char*>(sweep.data());
    for (std::size_t i = 0; i < sizeof(float) * sweep.size(); ++i) {
        h ^= b[i];
        h *= 1099511628211ull;
    }
    return h;
}

float maximumBis(const Sweep& g, int n) { return *std::max_element(g.begin(), g.begin() + n); }

// The largest difference of two sweeps over the points read.
float abstand(const Sweep& a, const Sweep& b, int n)
{
    float d = 0;
    for (int i = 0; i < n; ++i)
        d = std::max(d, std::abs(a[i] - b[i]));
    return d;
}

}  // namespace

class tst_Fixtures : public QObject {
    Q_OBJECT
private slots:
    void engineFiles_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("punkte");
        QTest::addColumn<int>("bodenflag");
        QTest::addColumn<float>("letzterWinkelH");
        QTest::addColumn<float>("letzterWinkelV");
        QTest::addColumn<float>("maxH");
        QTest::addColumn<float>("maxV");
        QTest::addColumn<float>("breiteH");
        QTest::addColumn<float>("breiteV");

        // The V sweep of the dipole is a circle: it never falls 3 dB.
        for (const char* ort : {"nec2c", "nec81"}) {
            for (const char* art : {"out", "plt"}) {
                const QString dipol = QString("%1/dipole14_fs181.%2").arg(ort, art);
                const QString yagi = QString("%1/yagi3_14_fs361.%2").arg(ort, art);
                QTest::newRow(qPrintable(dipol))
                    << dipol << 181 << 0 << 180.0f << 180.0f << 2.14f << 2.14f << 78.2f << 0.0f;
                QTest::newRow(qPrintable(yagi))
                    << yagi << 361 << 0 << 360.0f << 360.0f << 7.95f << 7.95f << 63.2f << 103.0f;
            }
        }
        // Over ground, both widths are measured from index 0 against the
        // overall maximum 12.86: the azimuth against 9.86 dB, the elevation
        // from the horizon null.
        for (const char* datei : {"nec2c/yagi3_14_gnd.plt", "nec81/yagi3_14_gnd.plt", "nec81/yagi3_14_gnd.out"})
            QTest::newRow(datei) << datei << 361 << -1 << 360.0f << 360.0f << 12.46f << 12.86f << 60.0f << 2.19f;
    }
    void engineFiles()
    {
        QFETCH(QString, datei);
        QFETCH(int, punkte);
        QFETCH(int, bodenflag);
        QFETCH(float, letzterWinkelH);
        QFETCH(float, letzterWinkelV);
        QFETCH(float, maxH);
        QFETCH(float, maxV);
        QFETCH(float, breiteH);
        QFETCH(float, breiteV);

        PatternStore s = geladen(datei);
        QCOMPARE(s.Punkte, punkte);
        QCOMPARE(s.Bodenflag, bodenflag);
        QCOMPARE(s.WinkelH[0], 0.0f);
        QCOMPARE(s.WinkelH[punkte - 1], letzterWinkelH);
        QCOMPARE(s.WinkelV[0], 0.0f);
        QCOMPARE(s.WinkelV[punkte - 1], letzterWinkelV);
        for (int i = 0; i < punkte; ++i)
            QCOMPARE(s.WinkelV[i], float(i));  // 1-degree steps, over ground after the turn
        QVERIFY(std::abs(maximumBis(s.GewinnH, punkte) - maxH) < 0.0051f);
        QVERIFY(std::abs(maximumBis(s.GewinnV, punkte) - maxV) < 0.0051f);
        QCOMPARE(s.MaxGewinn, std::max(maximumBis(s.GewinnH, punkte), maximumBis(s.GewinnV, punkte)));

        Halbwertsbreite(s);
        QVERIFY2(std::abs(s.BreiteH - breiteH) < 0.06f, qPrintable(QString::number(s.BreiteH)));
        QVERIFY2(std::abs(s.BreiteV - breiteV) < 0.06f, qPrintable(QString::number(s.BreiteV)));
    }

    // The full vertical pattern of the over-ground file: the elevation sweep
    // turned to 0..180 and mirrored, gain 12.86 at theta 71 (index 19).
    void overGroundIsAFullVerticalPattern()
    {
        const PatternStore s = geladen("nec2c/yagi3_14_gnd.plt");
        for (int k = 0; k <= 180; ++k)
            QCOMPARE(s.GewinnV[360 - k], s.GewinnV[k]);
        QCOMPARE(s.GewinnV[19], 12.858f);
        QCOMPARE(s.GewinnV[341], 12.858f);
        QCOMPARE(s.GewinnV[0], -198.75f);
        QCOMPARE(s.GewinnV[180], -999.99f);
    }

    // The engine's own listing of the over-ground run: an azimuth table (theta
    // 75 throughout) and an elevation table, read as the two cuts they are.
    void engineOverGroundListing()
    {
        const PatternStore s = geladen("nec2c/yagi3_14_gnd.out");
        QCOMPARE(s.Punkte, 361);
        QCOMPARE(s.Bodenflag, -1);
        QCOMPARE(s.WinkelH[0], 0.0f);
        QCOMPARE(s.GewinnV[19], 12.86f);
        QCOMPARE(s.MaxGewinn, 12.86f);
    }

    // Every NEC81 fixture gives the very store it gave before the reader knew
    // engine runs, main and comparison alike (tests/data/nec81/stores-before.txt).
    void nec81ReadsAsBefore()
    {
        QFile f(daten + "/nec81/stores-before.txt");
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        int zeilen = 0;
        while (!f.atEnd()) {
            const QString zeile = QString::fromLatin1(f.readLine()).trimmed();
            if (zeile.startsWith('#'))
                continue;
            const QStringList e = zeile.split(' ');
            const bool haupt = e[1] == "Haupt";
            PatternStore s;
            const QString pfad = daten + "/nec81/" + e[0];
            const LoadError fehler = haupt ? loadMainPattern(s, pfad) : loadComparisonPattern(s, pfad);
            const float maximum = haupt ? s.MaxGewinn : s.VglMaxGewinn.value_or(-12345.f);
            const SweepPair p = sweepsOf(s, haupt ? Muster::Haupt : Muster::Vergleich);
            std::uint64_t h = 1469598103934665603ull;
            for (const Sweep* sweep : {&p.WinkelH, &p.GewinnH, &p.WinkelV, &p.GewinnV})
                h = fnv1a(h, *sweep);
            const QString jetzt = QString::asprintf("%s %s %d %d %d %08x %016llx", qPrintable(e[0]), qPrintable(e[1]),
                                                    int(fehler), s.Punkte, s.Bodenflag,
                                                    std::bit_cast<std::uint32_t>(maximum), (unsigned long long)h);
            QCOMPARE(jetzt, zeile);
            ++zeilen;
        }
        QCOMPARE(zeilen, 12);
    }

    void twinsGiveTheSameSweeps_data()
    {
        QTest::addColumn<QString>("nec81");
        QTest::addColumn<QString>("nec2c");
        // The plot files carry the same figures; the NEC81 listings were rounded
        // to two decimals from them, so a gain of 7.9350 may print as 7.93
        // there and as 7.94 in the engine's listing: one unit of the print.
        QTest::addColumn<float>("genauigkeit");
        for (const char* name : {"dipole14_fs181", "yagi3_14_fs361"})
            for (const char* art : {"out", "plt"})
                QTest::newRow(qPrintable(QString("%1.%2").arg(name, art)))
                    << QString("nec81/%1.%2").arg(name, art) << QString("nec2c/%1.%2").arg(name, art)
                    << (QString(art) == "out" ? 0.0101f : 0.0f);
        QTest::newRow("yagi3_14_gnd.plt") << "nec81/yagi3_14_gnd.plt" << "nec2c/yagi3_14_gnd.plt" << 0.0f;
        QTest::newRow("NEC81 gnd listing against the engine's plot file")
            << "nec81/yagi3_14_gnd.out" << "nec2c/yagi3_14_gnd.plt" << 0.0101f;
        QTest::newRow("engine gnd listing against its plot file")
            << "nec2c/yagi3_14_gnd.out" << "nec2c/yagi3_14_gnd.plt" << 0.0101f;
    }
    void twinsGiveTheSameSweeps()
    {
        QFETCH(QString, nec81);
        QFETCH(QString, nec2c);
        QFETCH(float, genauigkeit);
        const PatternStore a = geladen(nec81);
        const PatternStore b = geladen(nec2c);
        QCOMPARE(a.Punkte, b.Punkte);
        QCOMPARE(a.Bodenflag, b.Bodenflag);
        QVERIFY(a.WinkelH == b.WinkelH);
        QVERIFY(a.WinkelV == b.WinkelV);
        QVERIFY2(abstand(a.GewinnH, b.GewinnH, 361) <= genauigkeit, qPrintable(nec81));
        QVERIFY2(abstand(a.GewinnV, b.GewinnV, 361) <= genauigkeit, qPrintable(nec81));
    }

    // Reading under a German locale, whose decimal separator is a comma,
    // gives the very same store.
    void germanLocaleReadsTheSameNumbers()
    {
        const std::string alt = std::setlocale(LC_ALL, nullptr);
        const PatternStore listingC = geladen("nec81/yagi3_14_gnd.out");
        const PatternStore plotC = geladen("nec2c/yagi3_14_fs361.plt");
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            QFAIL("locale de_DE.UTF-8 is not available; tools/install-deps generates it");
        const bool komma = std::localeconv()->decimal_point == std::string(",");
        const PatternStore listingDe = geladen("nec81/yagi3_14_gnd.out");
        const PatternStore plotDe = geladen("nec2c/yagi3_14_fs361.plt");
        std::setlocale(LC_ALL, alt.c_str());
        QVERIFY2(komma, "de_DE.UTF-8 did not switch the decimal separator");
        QVERIFY(listingDe == listingC);
        QVERIFY(plotDe == plotC);
        QCOMPARE(plotDe.GewinnH[2], 7.935f);
    }
};

QTEST_GUILESS_MAIN(tst_Fixtures)
#include "tst_fixtures.moc"
