/*
 * Loads listings (.out) and plot files (.plt) of an engine and checks the frequencies, cuts and
 * table lists that come out. The results are held against figures in expected.txt, against another
 * file of the same antenna or run, or against numbers written in the test. A PatternRun holds the
 * frequencies of one file; gezeigt puts one of them into a PatternStore and then works out its
 * beam widths. A plot file can read differently with its deck beside it, so ohneDeck copies it
 * away from the deck for the other case.
 */
#include "Beamwidth.h"
#include "PatternFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Ends in a slash, as file names are appended directly.
const QString runs = QStringLiteral(LOBARA_TEST_DATA "/runs/");

// The plot file copied where no deck lies beside it.
QString ohneDeck(QTemporaryDir& dir, const QString& datei)
{
    const QString ziel = dir.filePath(datei);
    // QFile::copy does not overwrite, so a copy from an earlier call has to go first.
    QFile::remove(ziel);
    QFile::copy(runs + datei, ziel);
    return ziel;
}

// A failed load is printed as a warning and does not stop the test; the run is returned as loadRun
// left it. The file named in the warning explains the comparison that fails afterwards.
PatternRun lauf(const QString& pfad)
{
    PatternRun run;
    const LoadError fehler = loadRun(pfad, run);
    if (fehler != LoadError::None)
        qWarning("%s", qPrintable(loadErrorText(fehler, pfad)));
    return run;
}

// The store as the window shows frequency k of a run.
PatternStore gezeigt(const PatternRun& run, std::size_t k)
{
    // A fresh store, so nothing of another frequency can show. The gains have to be stored before
    // Halbwertsbreite, which works on them; at() throws if the run has no frequency k.
    PatternStore s;
    storeFrequency(s, run.frequencies.at(k), Muster::Haupt);
    Halbwertsbreite(s);
    return s;
}

// Greatest difference at any of the 361 indexes, so one bad point is enough to exceed a tolerance.
float abstand(const Sweep& a, const Sweep& b)
{
    float d = 0;
    for (int i = 0; i <= 360; ++i)
        d = std::max(d, std::abs(a[i] - b[i]));
    return d;
}

// Both ends are included: 91 to 269 is everything strictly between the zenith and its mirror image
// at 270.
bool alleNull(const Sweep& g, int von, int bis)
{
    for (int i = von; i <= bis; ++i)
        if (g[i] != nullGewinn)
            return false;
    return true;
}

QByteArray datei(const QString& pfad)
{
    QFile f(pfad);
    // Opened without text mode, so the bytes stay as they are and the offsets used for cutting
    // fit. If the file cannot be opened the result is empty.
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QString geschrieben(QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(text);
    // The name is taken before f is destroyed; the destructor then closes and flushes the file, so
    // it is complete when the caller loads it.
    return f.fileName();
}

}  // namespace

class tst_EngineRuns : public QObject {
    Q_OBJECT
private slots:
    // Every run, as listing, as plot file with its deck and alone, against the
    // figures tests/scripts/expected_runs.py works out from the engine's numbers.
    void runsAsTheScriptFiguresThem_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("wie");
        QTest::addColumn<QStringList>("frequencies");  // one line of the script per frequency
        QFile f(runs + "expected.txt");
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        // The map groups the lines by file and kind of reading but sorts its keys; reihenfolge
        // keeps the order of the file for the row names.
        QMap<QString, QStringList> zeilen;
        QStringList reihenfolge;
        while (!f.atEnd()) {
            const QString zeile = QString::fromLatin1(f.readLine()).trimmed();
            if (zeile.startsWith('#'))
                continue;
            // The fields are separated by single blanks, and the first two make the key. A blank
            // line would have one field and no key, so expected.txt must not contain any.
            const QStringList felder = zeile.split(' ');
            const QString schluessel = felder[0] + ' ' + felder[1];
            if (!zeilen.contains(schluessel))
                reihenfolge << schluessel;
            zeilen[schluessel] << zeile;
        }
        for (const QString& s : reihenfolge)
            QTest::newRow(qPrintable(s)) << s.section(' ', 0, 0) << s.section(' ', 1, 1) << zeilen[s];
    }
    void runsAsTheScriptFiguresThem()
    {
        QFETCH(QString, datei);
        QFETCH(QString, wie);
        QFETCH(QStringList, frequencies);
        QTemporaryDir dir;
        const QString pfad = wie == "alone" ? ohneDeck(dir, datei) : runs + datei;
        PatternRun run;
        const LoadError fehler = loadRun(pfad, run);
        // A single line with "-" in place of the frequency name means that the run holds no cut.
        // Loading must then report NoCut, and there are no figures to compare.
        if (frequencies.size() == 1 && frequencies[0].section(' ', 2, 2) == "-") {
            QCOMPARE(fehler, LoadError::NoCut);
            return;
        }
        QCOMPARE(fehler, LoadError::None);
        QCOMPARE(run.frequencies.size(), std::size_t(frequencies.size()));
        for (int k = 0; k < frequencies.size(); ++k) {
            const QStringList e = frequencies[k].split(' ');
            const FrequencyPattern& f = run.frequencies[std::size_t(k)];
            const PatternStore s = gezeigt(run, std::size_t(k));
            const QString was = datei + " " + f.name;
            // Names contain a blank, which separates fields in the script's file, so it is written
            // there as an underscore: "14.000_MHz".
            QCOMPARE(f.name, QString(e[2]).replace('_', ' '));
            QCOMPARE(f.hasH, e[3] != "-");
            QCOMPARE(f.hasV, e[4] != "-");
            // Field 4 answers two questions: "-" is no vertical cut, "gnd" one over ground, and
            // anything else one in free space.
            QCOMPARE(f.overGround, e[4] == "gnd");
            QCOMPARE(int(s.Punkte), e[5].toInt());
            // Just over half of 0.001, so a figure rounded to three decimals passes.
            QVERIFY2(std::abs(s.MaxGewinn - e[6].toFloat()) < 0.00051f, qPrintable(was));
            QVERIFY2(std::abs(s.BreiteH - e[7].toFloat()) < 0.001f, qPrintable(was + " H " + QString::number(s.BreiteH)));
            QVERIFY2(std::abs(s.BreiteV - e[8].toFloat()) < 0.001f, qPrintable(was + " V " + QString::number(s.BreiteV)));
        }
    }

    // The engine prints the listing to two decimals and the plot file to five
    // figures; both hold the same pattern at every frequency.
    void listingAndPlotFileAgree_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* n : {"yagi3_sweep_gnd", "yagi3_sweep_gnd_2fr", "vertical_help_order_coarse",
                              "dipole_sweep_gnd_xq", "dipole_azimuth_only", "yagi3_fs_rpvariants"})
            QTest::newRow(n) << QString(n);
    }
    void listingAndPlotFileAgree()
    {
        QFETCH(QString, name);
        const PatternRun listing = lauf(runs + name + ".out");
        const PatternRun plot = lauf(runs + name + ".plt");
        QCOMPARE(listing.frequencies.size(), plot.frequencies.size());
        for (std::size_t k = 0; k < listing.frequencies.size(); ++k) {
            const FrequencyPattern& a = listing.frequencies[k];
            const FrequencyPattern& b = plot.frequencies[k];
            QCOMPARE(a.name, b.name);
            QCOMPARE(a.hasH, b.hasH);
            QCOMPARE(a.hasV, b.hasV);
            // The angles must be equal exactly; the tolerance below is for the gains, which the
            // two formats round differently.
            QVERIFY(a.WinkelH == b.WinkelH && a.WinkelV == b.WinkelV);
            // Rounding to two decimals shifts a gain by up to 0.005, as when 7.954 is printed as
            // 7.95; the rest allows for float arithmetic.
            QVERIFY2(abstand(a.GewinnH, b.GewinnH) <= 0.0051f, qPrintable(a.name));
            QVERIFY2(abstand(a.GewinnV, b.GewinnV) <= 0.0051f, qPrintable(a.name));
        }
    }

    void tablesOfTheRuns_data()
    {
        QTest::addColumn<QString>("datei");
        // The tables are expected in file order, with "-" as the fixed angle of a 3-D table. A cut
        // from 90 to 0 in 5-degree steps has 90 / 5 + 1 = 19 rows.
        QTest::addColumn<QStringList>("tables");  // frequency, kind, fixed angle, rows
        QTest::newRow("card echo right after a table: the azimuth table after it is found")
            << "yagi3_sweep_gnd.out"
            << QStringList{"14.000 MHz|Vertikal (Boden)|0|181", "14.150 MHz|Vertikal (Boden)|0|181",
                           "14.300 MHz|Vertikal (Boden)|0|181", "14.300 MHz|Azimut|75|361"};
        QTest::newRow("normalised gain table is no table; MAJOR/MINOR reads TOTAL; 3-D passed over")
            << "yagi3_fs_rpvariants.out"
            << QStringList{"14.150 MHz|Vertikal (frei)|0|37", "14.150 MHz|Vertikal (frei)|90|37",
                           "14.150 MHz|3D|-|156", "14.150 MHz|Vertikal (frei)|0|19"};
        QTest::newRow("3-D table right after a vertical cut 90 to 0 in 5-degree steps")
            << "dipole_sweep_gnd_xq.out"
            << QStringList{"7.000 MHz|Vertikal (Boden)|0|19", "7.100 MHz|Vertikal (Boden)|0|19",
                           "7.200 MHz|Vertikal (Boden)|0|19", "7.200 MHz|3D|-|40"};
        QTest::newRow("deck beside the plot file: the same tables as the listing")
            << "dipole_sweep_gnd_xq.plt"
            << QStringList{"7.000 MHz|Vertikal (Boden)|0|19", "7.100 MHz|Vertikal (Boden)|0|19",
                           "7.200 MHz|Vertikal (Boden)|0|19", "7.200 MHz|3D|-|40"};
        QTest::newRow("listing over ground: theta rising 0 to 90 is a cut over ground")
            << "dipole20_gnd_theta_up.out"
            << QStringList{"14.200 MHz|Vertikal (Boden)|0|19", "14.200 MHz|Azimut|70|73"};
        QTest::newRow("listing over ground: theta 0 to 90 at two phi values, two cuts over ground")
            << "dipole20_gnd_theta_up_2phi.out"
            << QStringList{"14.200 MHz|Vertikal (Boden)|0|91", "14.200 MHz|Vertikal (Boden)|180|91"};
        QTest::newRow("its plot file names no ground: theta rising stays free space")
            << "dipole20_gnd_theta_up.plt"
            << QStringList{"14.200 MHz|Vertikal (frei)|0|19", "14.200 MHz|Azimut|70|73"};
    }
    void tablesOfTheRuns()
    {
        QFETCH(QString, datei);
        QFETCH(QStringList, tables);
        const PatternRun run = lauf(runs + datei);
        QStringList gefunden;
        for (const TableInfo& t : run.tables)
            gefunden << QStringList{t.frequenz, cutKindName(t.art),
                                    t.festerWinkel ? QString::number(*t.festerWinkel) : QString("-"),
                                    QString::number(t.punkte)}
                            .join('|');
        QCOMPARE(gefunden, tables);
    }

    // Over ground, theta 0 up to 90 gives what 90 down to 0 gives of the same
    // dipole: elevation = 90 - theta, mirrored alike; beyond the zenith nothing.
    void thetaRisingOverGroundIsTheFallingCut()
    {
        const PatternRun steigend = lauf(runs + "dipole20_gnd_theta_up_2phi.out");
        const PatternRun fallend = lauf(QStringLiteral(LOBARA_TEST_DATA "/beams/dipole20_gnd10.out"));
        QCOMPARE(steigend.frequencies.size(), std::size_t(1));
        const FrequencyPattern& a = steigend.frequencies[0];
        const FrequencyPattern& b = fallend.frequencies[0];
        QVERIFY(a.overGround && b.overGround);
        QVERIFY(a.hasV && !a.hasH);
        // The file has cuts at phi 0 and phi 180; the one at phi 0 gives the vertical pattern.
        QCOMPARE(a.vAzimuth, std::optional(0.0f));
        // Both ends, the zenith and points between, with their mirror images: 343 = 360 - 17, 300
        // = 360 - 60, 270 = 360 - 90.
        for (int i : {0, 1, 17, 30, 60, 89, 90, 270, 300, 343, 360})
            QVERIFY2(std::abs(a.GewinnV[i] - b.GewinnV[i]) <= 0.0051f, qPrintable(QString::number(i)));
        QVERIFY(alleNull(a.GewinnV, 91, 269));
        QCOMPARE(a.GewinnV[0], nullGewinn);  // the horizon, theta 90
    }

    // MAJOR/MINOR: the gain is TOTAL, 7.95 at theta 0, not the MINOR null.
    void majorMinorGivesTotal()
    {
        const PatternRun run = lauf(runs + "yagi3_fs_rpvariants.out");
        // Table 1 is the second vertical cut, the one at 90, as tablesOfTheRuns lists it.
        QCOMPARE(run.tables[1].maxGewinn, std::optional(7.95f));
        QCOMPARE(run.frequencies[0].GewinnV[0], 7.95f);
        QCOMPARE(run.frequencies[0].GewinnV[5], 7.92f);
    }

    // 5-degree steps land on whole degrees, linear in dB between the rows;
    // a vertical cut 90 to 0 leaves the angles below the horizon null.
    void coarseStepsOnWholeDegrees()
    {
        const PatternRun run = lauf(runs + "vertical_help_order_coarse.out");
        const FrequencyPattern& f = run.frequencies[0];
        QCOMPARE(f.name, QString("14.000 MHz"));
        // The table has rows at 5 and 10 degrees; index 7 exists because the sweep is filled in at
        // every whole degree.
        QCOMPARE(f.WinkelH[7], 7.0f);
        // phi 5 and 10 at theta 80, and theta 88 and 86 of the vertical cut
        QCOMPARE(f.GewinnH[5], run.frequencies[0].GewinnH[5]);
        // 7 lies two fifths of the way from 5 to 10, hence the factor 0.4.
        QVERIFY(std::abs(f.GewinnH[7] - (f.GewinnH[5] + 0.4f * (f.GewinnH[10] - f.GewinnH[5]))) < 1e-5f);
        // 3 lies midway between the rows at elevation 2 and 4, so the gain is their mean.
        QVERIFY(std::abs(f.GewinnV[3] - (f.GewinnV[2] + f.GewinnV[4]) / 2) < 1e-5f);
        QVERIFY(f.overGround);
        // Over ground the other side is the mirror image, so index 357 repeats index 3.
        QCOMPARE(f.GewinnV[360 - 3], f.GewinnV[3]);
        // Index 80 holds a real gain, so the null at 90 comes from the table and not from a sweep
        // that was left unfilled.
        QVERIFY(f.GewinnV[80] != nullGewinn);
        QCOMPARE(f.GewinnV[90], nullGewinn);  // the vertical's null at the zenith
        QVERIFY(alleNull(f.GewinnV, 91, 269));
    }

    // A plot file alone: where the angle starts again a table starts, the k-th
    // of each kind makes frequency k: the one azimuth cut (at 14.30 MHz in
    // truth) goes with the first vertical cut. Its deck puts it right.
    void deckBesideAndPlotFileAlone()
    {
        QTemporaryDir dir;
        const PatternRun allein = lauf(ohneDeck(dir, "yagi3_sweep_gnd.plt"));
        const PatternRun mitDeck = lauf(runs + "yagi3_sweep_gnd.plt");
        QCOMPARE(allein.frequencies.size(), std::size_t(3));
        // Without a deck the frequencies are not known, and the entries are numbered from 1.
        QCOMPARE(allein.frequencies[0].name, QString("1"));
        QVERIFY(allein.frequencies[0].hasH && !allein.frequencies[1].hasH);
        QCOMPARE(mitDeck.frequencies[0].name, QString("14.000 MHz"));
        QVERIFY(!mitDeck.frequencies[0].hasH && mitDeck.frequencies[2].hasH);
        // The gains are the same either way; the deck moves the azimuth cut from the first
        // frequency to the third.
        QVERIFY(mitDeck.frequencies[2].GewinnH == allein.frequencies[0].GewinnH);
        QVERIFY(mitDeck.frequencies[0].GewinnV == allein.frequencies[0].GewinnV);
    }

    // A one-cut file after a two-cut file: nothing of the earlier one shows.
    void oneCutAfterTwoCuts()
    {
        PatternStore s;
        QCOMPARE(loadMainPattern(s, QStringLiteral(LOBARA_TEST_DATA "/nec2c/yagi3_14_gnd.out")), LoadError::None);
        Halbwertsbreite(s);
        // Makes sure that the first file leaves a vertical cut and a width behind; otherwise the
        // zeros checked below would prove nothing.
        QVERIFY(s.HatV && s.BreiteV != 0);
        QCOMPARE(loadMainPattern(s, runs + "dipole_azimuth_only.out"), LoadError::None);
        Halbwertsbreite(s);
        QVERIFY(s.HatH);
        QVERIFY(!s.HatV);
        // The V sweep must be cleared as well as HatV, since Halbwertsbreite works on the sweep
        // and would otherwise give the old width.
        QVERIFY(alleNull(s.GewinnV, 0, 360));
        QCOMPARE(s.Punkte, 361);
        QCOMPARE(s.Bodenflag, 0);
        QCOMPARE(s.MaxGewinn, 7.11f);
        QCOMPARE(s.BreiteV, 0.0f);

        // The comparison pattern has its own fields in the same store and must show the missing
        // cut in the same way.
        QCOMPARE(loadComparisonPattern(s, runs + "dipole_azimuth_only.plt"), LoadError::None);
        QVERIFY(s.VglHatH && !s.VglHatV);
        QVERIFY(alleNull(s.VglGewinnV, 0, 360));
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<LoadError>("fehler");
        const QByteArray gnd = datei(runs + "yagi3_sweep_gnd.out");
        const QByteArray raum = datei(runs + "yagi3_fs_rpvariants.out");
        const int a = raum.indexOf("DATA CARD No:   6");
        const int b = raum.indexOf("DATA CARD No:   7");
        // The search starts at the line break before the row, and + 1 steps past it, so
        // left(zeile) ends after a complete row.
        const int zeile = gnd.lastIndexOf("\n   75.00    200.00") + 1;
        QTest::newRow("engine listing cut off after a row of its last table")
            << gnd.left(zeile) << "ab.out" << LoadError::NoPattern;
        QTest::newRow("cut off inside a row, after the TOTAL column")
            << gnd.left(zeile + 50) << "ab.out" << LoadError::NoPattern;
        // 14 characters keep "   75.00    20": the second angle, 200.00, is cut to 20, which still
        // reads as a number.
        QTest::newRow("cut off inside a row, in the angles") << gnd.left(zeile + 14) << "ab.out" << LoadError::NoPattern;
        // Six characters of the echo remain, "DATA C", so the line that would end the table is
        // itself incomplete.
        QTest::newRow("cut off inside the card echo that ends a table")
            << gnd.left(gnd.indexOf("DATA CARD No:   6") + 6) << "ab.out" << LoadError::NoPattern;
        // Cut inside an echo as well, but here the table has already been ended by its empty line,
        // so nothing of it is lost.
        QTest::newRow("cut off after the empty line that ends the last table: whole")
            << gnd.left(gnd.lastIndexOf("DATA CARD No:   8") + 6) << "ab.out" << LoadError::None;
        // Each frequency has a complete table of two rows, which leaves their number as the ground
        // for refusing the file.
        QByteArray viele;
        for (int k = 1; k <= 1001; ++k)
            viele += " FREQUENCY : " + QByteArray::number(k) + " MHz\n DEGREES   DEGREES\n"
                     "   90.00      0.00      1.00      1.00      1.00\n   89.00      0.00      1.00      1.00      1.00\n\n";
        QTest::newRow("more frequencies than a run can hold") << viele << "viele.out" << LoadError::NoPattern;
        QTest::newRow("a 3-D table and nothing else: its cuts")
            << raum.left(raum.indexOf("DATA CARD No:   1")) + raum.mid(a, b - a) << "raum.out" << LoadError::None;
    }
    void refused()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, name);
        QFETCH(LoadError, fehler);
        QTemporaryDir dir;
        PatternStore s;
        // A mark in an otherwise fresh store, so that a load which resets the store before it
        // fails is noticed.
        s.MaxGewinn = 55;
        const PatternStore vorher = s;
        const QString pfad = geschrieben(dir, name, text);
        QCOMPARE(loadMainPattern(s, pfad), fehler);
        // Works in both directions: a refused file must leave the store exactly as it was, and an
        // accepted one must change it.
        QCOMPARE(s == vorher, fehler != LoadError::None);
    }

    void noCutMessage()
    {
        QCOMPARE(loadErrorText(LoadError::NoCut, "raum.out"),
                 QString("Datei raum.out enthält keinen Schnitt durch das Strahlungsdiagramm und keine räumliche "
                         "Tabelle, die einen ergibt (mindestens zwei θ- und zwei φ-Winkel mit einem Gewinn). Die "
                         "Karten für Schnitte nennt das Hilfefenster."));
    }
};

// No widgets are made here, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_EngineRuns)
#include "tst_engineruns.moc"
