// The feed-point impedance of each frequency, read from an engine listing.
#include "PatternFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The macro has to be a string literal, because it is joined with the slash at compile time.
QString data(const QString& name) { return QStringLiteral(LOBARA_TEST_DATA "/") + name; }

// Missing test data ends the whole run, as no result would mean anything without it.
QByteArray bytesOf(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(pfad));
    return f.readAll();
}

// A load error is only logged. The caller gets the run as loadRun() left it, and its own checks on
// the frequencies have to notice.
PatternRun runOf(const QString& pfad)
{
    PatternRun run;
    if (const LoadError e = loadRun(pfad, run); e != LoadError::None)
        qWarning("%s", qPrintable(loadErrorText(e, pfad)));
    return run;
}

PatternRun runOfBytes(const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("run.out"));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(pfad));
    // Closing writes out buffered bytes before the file is read again. The directory is removed on
    // return, after runOf() has finished with it.
    f.close();
    return runOf(pfad);
}

// The yagi's one row of input parameters (R 22.515, X -1.7514).
const QByteArray yagiRow = "    2    32  1.0000E+00  0.0000E+00  4.4149E-02  3.4343E-03  2.2515E+01 -1.7514E+00  "
                           "4.4149E-02  3.4343E-03  2.2074E-02";
// Must match the listing byte for byte, because badBlockLeavesThePattern() searches for it there.
const QByteArray yagiHeader = "  No:   No:     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY    "
                              "REAL       IMAGINARY   (WATTS)\n";

}  // namespace

// Checks three things: the impedance is read with the right values, it stays empty where a listing
// has none, and a damaged impedance block costs neither the frequency nor its pattern.
class FeedImpedanceTest : public QObject {
    Q_OBJECT
private slots:
    void everyFrequencyOfASweepOnce_data();
    void everyFrequencyOfASweepOnce();
    void noImpedanceWithoutInputParameters_data();
    void noImpedanceWithoutInputParameters();
    void badBlockLeavesThePattern_data();
    void badBlockLeavesThePattern();
    void repeatedBlockCutOffAtTheEnd();
};

void FeedImpedanceTest::everyFrequencyOfASweepOnce_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("frequencies");
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");
    // Values as the listings print them; each frequency block comes twice.
    QTest::newRow("dipole first") << "sweeps/dipole_resonance_21.out" << 21 << 0 << 62.659 << -69.130;
    // k counts from zero, so 13 is the fourteenth frequency and 20 the last of 21.
    QTest::newRow("dipole 14.25") << "sweeps/dipole_resonance_21.out" << 21 << 13 << 71.851 << -1.4531;
    QTest::newRow("dipole last") << "sweeps/dipole_resonance_21.out" << 21 << 20 << 77.320 << 34.811;
    QTest::newRow("yagi 14.20") << "sweeps/yagi3_sweep_gnd_11.out" << 11 << 5 << 21.870 << 2.0185;
    QTest::newRow("yagi, azimuth cut after the sweep") << "runs/yagi3_sweep_gnd.out" << 3 << 2 << 18.352 << 10.987;
    QTest::newRow("one frequency") << "nec2c/yagi3_14_fs361.out" << 1 << 0 << 22.515 << -1.7514;
}

void FeedImpedanceTest::everyFrequencyOfASweepOnce()
{
    QFETCH(QString, file);
    QFETCH(int, frequencies);
    QFETCH(int, k);
    QFETCH(double, r);
    QFETCH(double, x);
    const PatternRun run = runOf(data(file));
    // A repeated block must not add an entry: the count stays at the number of different
    // frequencies.
    QCOMPARE(int(run.frequencies.size()), frequencies);
    // All entries are checked first, so the access to the optional below is valid.
    for (const FrequencyPattern& f : run.frequencies)
        QVERIFY2(f.impedance.has_value(), qPrintable(f.name));
    const FeedImpedance z = *run.frequencies.at(std::size_t(k)).impedance;
    QCOMPARE(z.r, r);
    QCOMPARE(z.x, x);
}

void FeedImpedanceTest::noImpedanceWithoutInputParameters_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("engine plot file") << "runs/yagi3_sweep_gnd.plt";
    QTest::newRow("NEC81 listing") << "nec81/yagi3_14_gnd.out";
    QTest::newRow("NEC81 plot file") << "nec81/yagi3_14_gnd.plt";
}

void FeedImpedanceTest::noImpedanceWithoutInputParameters()
{
    QFETCH(QString, file);
    const PatternRun run = runOf(data(file));
    // With no frequencies the loop below would pass without checking anything.
    QVERIFY(!run.frequencies.empty());
    for (const FrequencyPattern& f : run.frequencies)
        QVERIFY(!f.impedance);
}

// Each row names a piece of the good listing and what replaces it. All of them must leave the
// impedance empty.
void FeedImpedanceTest::badBlockLeavesThePattern_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QByteArray zero = yagiRow;
    zero.replace("2.2515E+01", "0.0000E+00");
    QByteArray negative = yagiRow;
    negative.replace("2.2515E+01", "-2.2515E+01");
    QByteArray letters = yagiRow;
    letters.replace("-1.7514E+00", "-1.75x4E+00");
    QByteArray nan = yagiRow;
    // Padded to ten characters like the number it replaces, so the columns after it stay in place.
    nan.replace("2.2515E+01", "       NaN");
    QByteArray huge = yagiRow;
    // Too large for a double, whose range ends near 1.8E+308.
    huge.replace("2.2515E+01", "2.2515E+999");
    QTest::newRow("R zero") << yagiRow << zero;
    QTest::newRow("R negative") << yagiRow << negative;
    QTest::newRow("R not finite") << yagiRow << huge;
    QTest::newRow("R not a number") << yagiRow << nan;
    QTest::newRow("a letter in X") << yagiRow << letters;
    // The 11 is the length of "-1.7514E+00", so the row ends right behind a complete X. R and X
    // are both readable, yet the row is refused because its last columns are missing.
    QTest::newRow("row broken off after X") << yagiRow << yagiRow.left(yagiRow.indexOf("-1.7514E+00") + 11);
    // The row constant has no line break, so removing it leaves an empty line below the header.
    QTest::newRow("no row before the empty line") << yagiRow << QByteArray();
    // Doubling the header puts text where the row of values should begin.
    QTest::newRow("a third header line") << yagiHeader << yagiHeader + yagiHeader;
}

void FeedImpedanceTest::badBlockLeavesThePattern()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QByteArray bytes = bytesOf(data(QStringLiteral("nec2c/yagi3_14_fs361.out")));
    // Without a match replace() would change nothing and the test would run on the good listing.
    QVERIFY(bytes.contains(from));
    bytes.replace(from, to);
    const PatternRun good = runOf(data(QStringLiteral("nec2c/yagi3_14_fs361.out")));
    const PatternRun run = runOfBytes(bytes);
    QCOMPARE(run.frequencies.size(), std::size_t(1));
    QVERIFY(!run.frequencies[0].impedance);
    // The gains must equal those of the undamaged listing, so the bad block was skipped without
    // losing the place in the file.
    QCOMPARE(run.frequencies[0].GewinnH, good.frequencies[0].GewinnH);
    QCOMPARE(run.frequencies[0].GewinnV, good.frequencies[0].GewinnV);
}

// A run whose FR card comes again: the listing cut off inside the row of the
// repeated block keeps the impedance of the frequency's first block.
void FeedImpedanceTest::repeatedBlockCutOffAtTheEnd()
{
    QByteArray bytes = bytesOf(data(QStringLiteral("runs/yagi3_sweep_gnd_2fr.out")));
    // The last such heading belongs to the repeated block, not to the first one of that frequency.
    const qsizetype last = bytes.lastIndexOf("ANTENNA INPUT PARAMETERS");
    // The header ends with "(WATTS)", so the row starts one character after the next line break.
    const qsizetype row = bytes.indexOf("\n", bytes.indexOf("(WATTS)", last)) + 1;
    // In a row laid out like yagiRow, 40 characters end inside the fifth column, before R and X in
    // the seventh and eighth.
    bytes.truncate(row + 40);
    const PatternRun run = runOfBytes(bytes);
    QCOMPARE(run.frequencies.size(), std::size_t(3));
    QVERIFY(run.frequencies[2].impedance);
    // The expected value comes from the same listing uncut.
    QCOMPARE(run.frequencies[2].impedance->r, runOf(data(QStringLiteral("runs/yagi3_sweep_gnd_2fr.out")))
                                                  .frequencies[2].impedance->r);
}

QTEST_GUILESS_MAIN(FeedImpedanceTest)
#include "tst_feedimpedance.moc"
