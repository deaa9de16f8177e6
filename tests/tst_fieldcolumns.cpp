// The field columns of an engine listing's rows as the components read them:
// a row whose columns are cut off, zero or out of range has no component (a
// null) and keeps its total; the ellipse of a circular row.
#include "PatternFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An azimuth table at theta 90, phi 0..360 in steps of 90: each row total 2.15
// dBi, linear and slanted (E(theta) half of E(phi), in phase), but the row at
// phi 90, which ends in felder.
QByteArray tabelle(const QByteArray& felder)
{
    QByteArray t = "  FREQUENCY : 1.4000E+01 MHz\n DEGREES   DEGREES        DB       DB       DB\n";
    for (int phi = 0; phi <= 360; phi += 90) {
        t += QString::asprintf("   90.00 %8.2f   -999.99     2.15     2.15  ", double(phi)).toLatin1();
        t += phi == 90 ? felder : QByteArray("    0.0000     63.43 LINEAR  5.0000E-01      5.00  1.0000E+00      5.00");
        t += "\n";
    }
    return t + "\n";
}

struct Gelesen {
    float gain = 0;
    Drehsinn sinn = Drehsinn::Keiner;
    std::optional<double> achsenDb;
};

Gelesen lies(const QByteArray& felder, Polarisation p)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("feld.out");
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(tabelle(felder)) < 0)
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
    // circular, all of the total RHCP, none LHCP; blank SENSE is read too.
    void circularRow_data()
    {
        QTest::addColumn<QByteArray>("felder");
        QTest::addColumn<Polarisation>("komponente");
        QTest::addColumn<float>("gain");
        QTest::addColumn<Drehsinn>("sinn");
        const QByteArray rechts = "    1.0000      0.00 RIGHT   1.0000E+00     30.00  1.0000E+00    -60.00";
        const QByteArray links = "    1.0000      0.00         1.0000E+00    -60.00  1.0000E+00     30.00";
        QTest::newRow("right-hand: RHCP the total") << rechts << Polarisation::Rechts << 2.15f << Drehsinn::Rechts;
        QTest::newRow("right-hand: no LHCP") << rechts << Polarisation::Links << -999.99f << Drehsinn::Rechts;
        QTest::newRow("right-hand: half vertical") << rechts << Polarisation::Vertikal << float(2.15 - 3.0103) << Drehsinn::Rechts;
        QTest::newRow("left-hand, blank sense: LHCP the total") << links << Polarisation::Links << 2.15f << Drehsinn::Links;
    }
    void circularRow()
    {
        QFETCH(QByteArray, felder);
        QFETCH(Polarisation, komponente);
        QFETCH(float, gain);
        QFETCH(Drehsinn, sinn);
        const Gelesen g = lies(felder, komponente);
        QVERIFY2(std::abs(g.gain - gain) < 1e-3f, qPrintable(QString::number(g.gain)));
        QCOMPARE(g.sinn, sinn);
        QVERIFY(g.achsenDb && *g.achsenDb < 1e-3);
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
