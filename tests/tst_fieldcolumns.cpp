// The field columns of an engine listing's rows as the components read them:
// a row whose columns are cut off, zero or out of range has no component (a
// null) and keeps its total; the ellipse of a circular row.
#include "PatternFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The layouts of the engines that print field columns: nec2c's; NEC-4's,
// without a leading zero (".00", "-.81"); nec2++ -c's, commas between the fields.
enum class Layout { Nec2c, Nec4, Nec2ppKommas };

// An azimuth table at theta 90, phi 0..360 in steps of 90: each row total 2.15
// dBi, linear and slanted (E(theta) half of E(phi), in phase), but the row at
// phi 90, which ends in felder.
QByteArray tabelle(const QByteArray& felder, Layout layout = Layout::Nec2c)
{
    QByteArray t = layout == Layout::Nec4 ? "   NUMERICAL ELECTROMAGNETICS CODE (NEC-4.1)\n   FREQUENCY= 1.4000E+01 MHZ\n"
                                          " DEGREES  DEGREES       DB      DB      DB\n"
                   : layout == Layout::Nec2ppKommas
                       ? "   NUMERICAL ELECTROMAGNETICS CODE (nec2++)\n   FREQUENCY=  1.4000E+01 MHZ\n"
                         " DEGREES   DEGREES        DB       DB       DB\n"
                       : "  FREQUENCY : 1.4000E+01 MHz\n DEGREES   DEGREES        DB       DB       DB\n";
    const char* zeile = layout == Layout::Nec2ppKommas ? "  90.00, %s, -999.99,    2.15,    2.15, "
                                                       : "   90.00 %s   -999.99     2.15     2.15  ";
    const QByteArray schraeg = layout == Layout::Nec4 ? "    .00000     63.43  LINEAR    5.00000E-01     5.00    1.00000E+00     5.00"
                               : layout == Layout::Nec2ppKommas ? "    0.0000,    63.43,LINEAR, 5.0000E-01,     5.00, 1.0000E+00,     5.00"
                                                                : "    0.0000     63.43 LINEAR  5.0000E-01      5.00  1.0000E+00      5.00";
    for (int phi = 0; phi <= 360; phi += 90) {
        // phi 0 as NEC-4 prints it
        const QByteArray winkel = layout == Layout::Nec4 && phi == 0 ? QByteArray("     .00")
                                                                     : QByteArray::number(phi, 'f', 2).rightJustified(8);
        t += QByteArray(QString::asprintf(zeile, winkel.constData()).toLatin1()) + (phi == 90 ? felder : schraeg) + "\n";
    }
    return t + "\n";
}

struct Gelesen {
    float gain = 0;
    Drehsinn sinn = Drehsinn::Keiner;
    std::optional<double> achsenDb;
};

Gelesen lies(const QByteArray& felder, Polarisation p, Layout layout = Layout::Nec2c)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("feld.out");
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(tabelle(felder, layout)) < 0)
        return {};
    f.close();
    PatternRun run;
    if (loadRun(pfad, run, Muster::Haupt, p) != LoadError::None || run.frequencies.empty())
        return {};
    const FrequencyPattern& fr = run.frequencies.front();
    Gelesen g{fr.GewinnH[90]};
    if (fr.ellipsen) {
        g.sinn = fr.ellipsen->h[90].sinn();
        g.achsenDb = fr.ellipsen->h[90].achsenDb();
    }
    return g;
}

}  // namespace

class tst_FieldColumns : public QObject {
    Q_OBJECT
private slots:
    void brokenColumnsGiveNoComponent_data()
    {
        QTest::addColumn<QByteArray>("felder");
        QTest::newRow("cut off after E(theta)") << QByteArray("    0.0000     90.00 LINEAR  1.0000E+00      5.00");
        QTest::newRow("E(phi)'s phase missing") << QByteArray("    0.0000     90.00 LINEAR  1.0000E+00   5.00  1.0000E+00");
        QTest::newRow("both magnitudes zero") << QByteArray("    0.0000      0.00         0.0000E+00      0.00  0.0000E+00      0.00");
        QTest::newRow("phase beyond 360") << QByteArray("    0.0000     90.00 LINEAR  1.0000E+00    400.00  1.0000E+00      5.00");
        QTest::newRow("phase beyond -360") << QByteArray("    0.0000     90.00 LINEAR  1.0000E+00      5.00  1.0000E+00   -361.00");
        QTest::newRow("a word for a magnitude") << QByteArray("    0.0000     90.00 LINEAR  RIGHT      5.00  1.0000E+00      5.00");
        QTest::newRow("a column more") << QByteArray("    0.0000     90.00 LINEAR  1.0000E+00      5.00  1.0000E+00      5.00  7");
        QTest::newRow("a negative magnitude") << QByteArray("    0.0000     90.00 LINEAR  -1.0000E+00      5.00  1.0000E+00      5.00");
    }
    void brokenColumnsGiveNoComponent()
    {
        QFETCH(QByteArray, felder);
        for (Polarisation p : {Polarisation::Vertikal, Polarisation::Horizontal, Polarisation::Rechts, Polarisation::Links})
            QCOMPARE(lies(felder, p).gain, -999.99f);
        const Gelesen total = lies(felder, Polarisation::Total);
        QCOMPARE(total.gain, 2.15f);
        QCOMPARE(total.sinn, Drehsinn::Keiner);
    }

    // E(phi) lagging E(theta) by 90 degrees at equal magnitude: right-hand
    // circular, all of the total RHCP, none LHCP; blank SENSE is read too; in
    // each engine's layout.
    void circularRow_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QByteArray>("felder");
        QTest::addColumn<Polarisation>("komponente");
        QTest::addColumn<float>("gain");
        QTest::addColumn<Drehsinn>("sinn");
        const QByteArray rechts = "    1.0000      0.00 RIGHT   1.0000E+00     30.00  1.0000E+00    -60.00";
        const QByteArray links = "    1.0000      0.00         1.0000E+00    -60.00  1.0000E+00     30.00";
        const float halb = float(2.15 - 3.0103);
        QTest::newRow("right-hand: RHCP the total") << Layout::Nec2c << rechts << Polarisation::Rechts << 2.15f << Drehsinn::Rechts;
        QTest::newRow("right-hand: no LHCP") << Layout::Nec2c << rechts << Polarisation::Links << -999.99f << Drehsinn::Rechts;
        QTest::newRow("right-hand: half vertical") << Layout::Nec2c << rechts << Polarisation::Vertikal << halb << Drehsinn::Rechts;
        QTest::newRow("left-hand, blank sense: LHCP the total") << Layout::Nec2c << links << Polarisation::Links << 2.15f << Drehsinn::Links;
        // NEC-4: no leading zero before the point, a phase of .00 and -.81.
        const QByteArray nec4 = "   1.00000      .00  RIGHT    1.00000E+00      .00    1.00000E+00   -90.00";
        const QByteArray nec4Klein = "   1.00000      .00  LEFT     1.00000E+00     -.81    1.00000E+00    89.19";
        QTest::newRow("NEC-4: RHCP the total") << Layout::Nec4 << nec4 << Polarisation::Rechts << 2.15f << Drehsinn::Rechts;
        QTest::newRow("NEC-4: half horizontal") << Layout::Nec4 << nec4 << Polarisation::Horizontal << halb << Drehsinn::Rechts;
        QTest::newRow("NEC-4 -.81: LHCP the total") << Layout::Nec4 << nec4Klein << Polarisation::Links << 2.15f << Drehsinn::Links;
        QTest::newRow("NEC-4 -.81: no RHCP") << Layout::Nec4 << nec4Klein << Polarisation::Rechts << -999.99f << Drehsinn::Links;
        // nec2++ -c: commas, SENSE between them without blanks, or blank.
        const QByteArray komma = "    1.0000,     0.00,RIGHT, 1.0000E+00,    30.00, 1.0000E+00,   -60.00";
        const QByteArray kommaLeer = "    1.0000,     0.00,, 1.0000E+00,   -60.00, 1.0000E+00,    30.00";
        QTest::newRow("nec2++ -c: RHCP the total") << Layout::Nec2ppKommas << komma << Polarisation::Rechts << 2.15f << Drehsinn::Rechts;
        QTest::newRow("nec2++ -c: half vertical") << Layout::Nec2ppKommas << komma << Polarisation::Vertikal << halb << Drehsinn::Rechts;
        QTest::newRow("nec2++ -c, blank sense: LHCP the total") << Layout::Nec2ppKommas << kommaLeer << Polarisation::Links << 2.15f << Drehsinn::Links;
    }
    void circularRow()
    {
        QFETCH(Layout, layout);
        QFETCH(QByteArray, felder);
        QFETCH(Polarisation, komponente);
        QFETCH(float, gain);
        QFETCH(Drehsinn, sinn);
        const Gelesen g = lies(felder, komponente, layout);
        QVERIFY2(std::abs(g.gain - gain) < 1e-3f, qPrintable(QString::number(g.gain)));
        QCOMPARE(g.sinn, sinn);
        QVERIFY(g.achsenDb && *g.achsenDb < 1e-3);
    }

    // The slanted rows around the one under test are read in every layout:
    // a fifth of the total vertical, the rest horizontal, linear.
    void slantedRowsInEveryLayout_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::newRow("nec2c") << Layout::Nec2c;
        QTest::newRow("NEC-4") << Layout::Nec4;
        QTest::newRow("nec2++ -c") << Layout::Nec2ppKommas;
    }
    void slantedRowsInEveryLayout()
    {
        QFETCH(Layout, layout);
        QTemporaryDir dir;
        const QString pfad = dir.filePath("schraeg.out");
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(tabelle("", layout)) > 0);
        f.close();
        PatternRun run;
        QCOMPARE(loadRun(pfad, run, Muster::Haupt, Polarisation::Vertikal), LoadError::None);
        QCOMPARE(run.frequencies.size(), std::size_t(1));
        const FrequencyPattern& fr = run.frequencies.front();
        QVERIFY(fr.ellipsen);
        for (int phi : {0, 180, 270}) {
            QVERIFY2(std::abs(fr.GewinnH[phi] - float(2.15 - 10 * std::log10(5.0))) < 1e-3f, qPrintable(QString::number(phi)));
            QCOMPARE(fr.ellipsen->h[phi].sinn(), Drehsinn::Linear);
        }
    }

    // A linear row has a sense but no axial ratio.
    void linearRowHasNoAxialRatio()
    {
        const Gelesen g = lies("    0.0000     90.00 LINEAR  0.0000E+00      0.00  1.0000E+00      5.00", Polarisation::Horizontal);
        QCOMPARE(g.gain, 2.15f);
        QCOMPARE(g.sinn, Drehsinn::Linear);
        QVERIFY(!g.achsenDb);
    }
};

QTEST_MAIN(tst_FieldColumns)
#include "tst_fieldcolumns.moc"
