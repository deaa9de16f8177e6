// Listings of every engine, read through the one listing reader: which engine
// wrote a file, its frequencies and impedance, and the forms each engine's
// layout takes. The figures of the fixtures are held against
// scripts/check_engine_dialects.py.
#include "PatternFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString engines(const QString& name) { return QStringLiteral(LOBARA_TEST_DATA "/engines/") + name; }

QByteArray bytesOf(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(pfad));
    return f.readAll();
}

struct Read {
    LoadError error = LoadError::None;
    PatternRun run;
};

Read readBytes(const QByteArray& bytes, const QString& name = QStringLiteral("lauf.out"))
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(name);
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(pfad));
    f.close();
    Read r;
    r.error = loadRun(pfad, r.run);
    return r;
}

QStringList names(const PatternRun& run)
{
    QStringList n;
    for (const FrequencyPattern& f : run.frequencies)
        n << f.name;
    return n;
}

// A small listing in the Fortran engines' layout: banner, frequency line, a
// source block with a blank line after its heading, a vertical cut over ground.
QByteArray fortranListing(const QByteArray& banner, const QByteArray& sourceRow, const QByteArray& frequency =
                                                                                     "FREQUENCY= 7.0000E+00 MHZ")
{
    QByteArray t = "1\n\n" + banner + "\n\n    " + frequency + "\n\n    - - - ANTENNA ENVIRONMENT - - -\n\n"
                   "        FINITE GROUND.  SOMMERFELD SOLUTION\n\n"
                   "      - - - ANTENNA INPUT PARAMETERS - - -\n\n"
                   "   TAG   SEG.    VOLTAGE (VOLTS)         CURRENT (AMPS)         IMPEDANCE (OHMS)\n"
                   "   NO.   NO.    REAL        IMAG.       REAL        IMAG.       REAL        IMAG.\n"
                   + sourceRow + "\n\n\n      - - - RADIATION PATTERNS - - -\n\n"
                   "  - - ANGLES - -          - POWER GAINS -\n"
                   "  THETA     PHI        VERT.   HOR.    TOTAL\n"
                   " DEGREES  DEGREES       DB      DB      DB        RATIO\n";
    for (int theta = 90; theta >= 0; theta -= 10)
        t += QByteArray::number(theta) + ".00      .00    -999.99 " + QByteArray::number(theta / 20.0, 'f', 2) + " "
             + QByteArray::number(theta / 20.0, 'f', 2) + "     .00000\n";
    return t + "\n\n";
}

const QByteArray nec2dBanner = "        NUMERICAL ELECTROMAGNETICS CODE (NEC-2D)";
const QByteArray nec4Banner = "   *  NUMERICAL ELECTROMAGNETICS CODE (NEC-4.1)  *";
const QByteArray nec5Banner = "   *  NUMERICAL ELECTROMAGNETICS CODE (NEC-5)    *";

// R 82.6996, X -46.3057: the current's and the reactance's minus run into the number before.
const QByteArray runTogether = "     0     4 1.00000E+00 0.00000E+00 9.20578E-03-5.15456E-03 8.26996E+01-4.63057E+01 "
                               "9.20578E-03-5.15456E-03 4.60289E-03";

}  // namespace

class DialectsTest : public QObject {
    Q_OBJECT
private slots:
    void eachEngineItsFixture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("frequencies");
        QTest::addColumn<double>("r");  // of the first frequency
        QTest::addColumn<double>("x");
        QTest::newRow("NEC-2D sweep, normalized gain skipped")
            << "nec2d_dipole_gnd_sweep.out" << "NEC-2D" << QStringList{"14.000 MHz", "14.200 MHz"} << 71.956
            << -9.9958;
        QTest::newRow("NEC-4, one frequency over two grounds")
            << "nec4_dipole_two_grounds.out" << "NEC-4" << QStringList{"7.000 MHz, Boden 1", "7.000 MHz, Boden 2"}
            << 90.285 << 1.318;
        QTest::newRow("NEC-5, a third integer column") << "nec5_yagi3_fs.out" << "NEC-5" << QStringList{"14.150 MHz"}
                                                        << 39.294 << -16.389;
        QTest::newRow("nec2++") << "nec2pp_dipole_fs_sweep.out" << "nec2++"
                                << QStringList{"14.000 MHz", "14.100 MHz", "14.200 MHz"} << 70.162 << -13.225;
        QTest::newRow("nec2++ -c") << "nec2pp_c_dipole_fs_sweep.out" << "nec2++"
                                   << QStringList{"14.000 MHz", "14.100 MHz", "14.200 MHz"} << 70.162 << -13.225;
        QTest::newRow("MININEC, CRLF and ^Z") << "mininec_vertical_perfect.out" << "MININEC"
                                              << QStringList{"28.074 MHz"} << 35.526 << -2.7818;
        QTest::newRow("pymininec") << "pymininec_dipole_fs_ring.out" << "pymininec"
                                   << QStringList{"7.150 MHz", "7.160 MHz"} << 69.174 << -21.704;
    }
    void eachEngineItsFixture()
    {
        QFETCH(QString, file);
        QFETCH(QString, engine);
        QFETCH(QStringList, frequencies);
        QFETCH(double, r);
        QFETCH(double, x);
        PatternRun run;
        QCOMPARE(loadRun(engines(file), run), LoadError::None);
        QCOMPARE(run.engine, engine);
        QCOMPARE(names(run), frequencies);
        QVERIFY(run.frequencies.front().impedance);
        QCOMPARE(run.frequencies.front().impedance->r, r);
        QCOMPARE(run.frequencies.front().impedance->x, x);
    }

    // Each run over its own ground keeps its own impedance and cut.
    void groundsOfOneFrequencyApart()
    {
        PatternRun run;
        QCOMPARE(loadRun(engines("nec4_dipole_two_grounds.out"), run), LoadError::None);
        QCOMPARE(run.frequencies.size(), std::size_t(2));
        const FrequencyPattern& perfekt = run.frequencies[0];
        const FrequencyPattern& mittel = run.frequencies[1];
        QCOMPARE(perfekt.boden, 1);
        QCOMPARE(mittel.boden, 2);
        QCOMPARE(mittel.impedance->r, 84.415);
        QCOMPARE(mittel.impedance->x, -9.2471);
        QCOMPARE(*perfekt.maxGewinn, 7.09f);
        QCOMPARE(*mittel.maxGewinn, 5.92f);
        QCOMPARE(frequencyNamed(run, "7.000 MHz, Boden 2"), 1);
    }

    void sourceRows_data()
    {
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<double>("r");  // 0: no impedance
        QTest::addColumn<double>("x");
        QTest::newRow("numbers run together") << fortranListing(nec2dBanner, runTogether) << 82.6996 << -46.3057;
        QByteArray stern = runTogether;
        stern.replace("     0     4", "     1 *   4");
        QTest::newRow("NEC-4's * after the tag") << fortranListing(nec4Banner, stern) << 82.6996 << -46.3057;
        QByteArray drei = runTogether;
        drei.replace("     0     4", "     0     4     1");
        QTest::newRow("NEC-5's third whole number") << fortranListing(nec5Banner, drei) << 82.6996 << -46.3057;
        QTest::newRow("a third whole number where the engine writes two") << fortranListing(nec2dBanner, drei) << 0.0
                                                                          << 0.0;
        QTest::newRow("row broken off after R")
            << fortranListing(nec2dBanner, runTogether.left(runTogether.indexOf("-4.63057E+01"))) << 0.0 << 0.0;
        QByteArray buchstabe = runTogether;
        buchstabe.replace("8.26996E+01", "8.26x96E+01");
        QTest::newRow("a letter in R") << fortranListing(nec2dBanner, buchstabe) << 0.0 << 0.0;
    }
    void sourceRows()
    {
        QFETCH(QByteArray, listing);
        QFETCH(double, r);
        QFETCH(double, x);
        const Read got = readBytes(listing);
        QCOMPARE(got.error, LoadError::None);
        QCOMPARE(names(got.run), QStringList{"7.000 MHz"});
        const auto& z = got.run.frequencies.front().impedance;
        QCOMPARE(z.has_value(), r > 0);
        if (z) {
            QCOMPARE(z->r, r);
            QCOMPARE(z->x, x);
        }
    }

    // What a listing holds tells an engine run from a NEC81 file, not the blanks of its header.
    void engineRunOrNec81_data()
    {
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("frequencies");
        const QByteArray tabelle = " DEGREES  DEGREES       DB        DB        DB     RATIO\n"
                                   "    0.00     0.00      1.64   -999.99      2.14     0.00000\n"
                                   "   90.00     0.00      1.64   -999.99     -2.14     0.00000\n\n";
        QTest::newRow("a lone table is NEC81's") << tabelle << "NEC81" << QStringList{QString()};
        QTest::newRow("after a frequency line, the engine's")
            << "   FREQUENCY= 1.4000E+01 MHZ\n\n" + tabelle << "NEC-2" << QStringList{"14.000 MHz"};
        QTest::newRow("after a card echo, the engine's, numbered")
            << " ***** DATA CARD NO.  5   RP   0    19\n\n" + tabelle << "NEC-2" << QStringList{"1"};
        QTest::newRow("no frequency line: numbered 1, not 0")
            << fortranListing(nec2dBanner, runTogether, "- - - - - - FREQUENCY - - - - - -") << "NEC-2D"
            << QStringList{"1"};
    }
    void engineRunOrNec81()
    {
        QFETCH(QByteArray, listing);
        QFETCH(QString, engine);
        QFETCH(QStringList, frequencies);
        const Read got = readBytes(listing);
        QCOMPARE(got.error, LoadError::None);
        QCOMPARE(got.run.engine, engine);
        QCOMPARE(names(got.run), frequencies);
        QCOMPARE(got.run.frequencies.front().engine, engine != "NEC81");
    }

    // Line ends, a closing ^Z, tabs and Latin-1 bytes give the same run as the file as written.
    void badInputReadAlike_data()
    {
        QTest::addColumn<QByteArray>("listing");
        const QByteArray lf = bytesOf(engines("nec4_dipole_two_grounds.out"));
        QByteArray crlf = lf;
        crlf.replace("\n", "\r\n");
        QByteArray cr = lf;
        cr.replace("\n", "\r");
        QByteArray tabs = lf;
        tabs.replace("     ", "\t");
        QByteArray latin1 = lf;
        latin1.replace("CM Half-wave dipole", "CM Halbwellendipol f\xfcr 40 m, Gr\xf6\xdf" "e");
        QTest::newRow("CR LF") << crlf;
        QTest::newRow("CR alone") << cr;
        QTest::newRow("closing ^Z") << crlf + "\x1a";
        QTest::newRow("tabs") << tabs;
        QTest::newRow("Latin-1 in a comment") << latin1;
    }
    void badInputReadAlike()
    {
        QFETCH(QByteArray, listing);
        PatternRun want;
        QCOMPARE(loadRun(engines("nec4_dipole_two_grounds.out"), want), LoadError::None);
        const Read got = readBytes(listing);
        QCOMPARE(got.error, LoadError::None);
        QCOMPARE(names(got.run), names(want));
        for (std::size_t k = 0; k < want.frequencies.size(); ++k) {
            QCOMPARE(got.run.frequencies[k].GewinnV, want.frequencies[k].GewinnV);
            QCOMPARE(got.run.frequencies[k].impedance, want.frequencies[k].impedance);
        }
    }

    // Cut off: what is whole is read.
    void cutOffReadsWhatIsWhole_data()
    {
        QTest::addColumn<QByteArray>("ende");  // the text the listing is cut after
        QTest::addColumn<int>("frequencies");
        QTest::addColumn<LoadError>("error");
        QTest::newRow("in the second frequency's source row") << QByteArray("1.00000E+00 0.00000E+00 1.17060E-02") << 1
                                                              << LoadError::None;
        QTest::newRow("in the second table") << QByteArray("   85.00      .00    -999.99   -8.62") << 1
                                             << LoadError::NoPattern;
    }
    void cutOffReadsWhatIsWhole()
    {
        QFETCH(QByteArray, ende);
        QFETCH(int, frequencies);
        QFETCH(LoadError, error);
        const QByteArray lf = bytesOf(engines("nec4_dipole_two_grounds.out"));
        const qsizetype at = lf.lastIndexOf(ende);
        QVERIFY(at > 0);
        const Read got = readBytes(lf.left(at + ende.size()));
        QCOMPARE(got.error, error);
        if (error == LoadError::None) {
            QCOMPARE(int(got.run.frequencies.size()), frequencies);
            QVERIFY(got.run.frequencies.front().impedance);
        }
    }

    // Another program's text is said to be no listing Lobara reads, naming those it reads.
    void notAnEngineListing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("a deck named .out") << QByteArray("CM dipole\nCE\nGW 1,21,0,-5,10,0,5,10,0.001\nEN\n")
                                           << "deck.out";
        QTest::newRow("a deck opened as a plot file") << QByteArray("CM dipole\nCE\nGW 1,21,0,-5,10,0,5,10,0.001\n")
                                                      << "deck.nec";
        QTest::newRow("another program's table") << QByteArray("Frequency;Gain\n14.0;7.1\n14.1;7.2\n") << "tabelle.out";
    }
    void notAnEngineListing()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, name);
        const Read got = readBytes(text, name);
        QCOMPARE(got.error, LoadError::NotListing);
        const QString meldung = loadErrorText(got.error, name);
        for (const char* engine : {"nec2c", "nec2++", "NEC-2D", "NEC-4", "NEC-5", "MININEC", "pymininec", "NEC81"})
            QVERIFY2(meldung.contains(QLatin1String(engine)), engine);
    }
};

QTEST_GUILESS_MAIN(DialectsTest)
#include "tst_dialects.moc"
