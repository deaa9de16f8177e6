// Huge, endless and line-less input: the reader stops after what a pattern can
// use, takes bounded memory and leaves the store as it was.
#include "EndlessDevice.h"
#include "LineReader.h"
#include "PatternFile.h"
#include "PatternReader.h"
#include "StoreDifference.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <map>

namespace {

constexpr qint64 MiB = 1024 * 1024;
constexpr qint64 openedSize = 4 * MiB;  // of a file that grows as it is read

// A listing data line: angle in columns 1 to 8, gain from column 38.
QByteArray listingZeile(double winkel, double gewinn)
{
    return QString::asprintf("%8.2f%29s%9.2f     0.00000\r\n", winkel, "", gewinn).toLatin1();
}

QByteArray plotRow(double winkel, double gewinn)
{
    return QString::asprintf("%-16g%-16g\r\n", winkel, gewinn).toLatin1();
}

QByteArray listingKopf() { return "  THETA     PHI       VERT.     HOR.     TOTAL\r\n DEGREES  DEGREES       DB\r\n"; }

// Sweeps of 0 to 360 degrees one after the other, as many as fill the size.
QByteArray sweeps(qint64 size, bool listing)
{
    QByteArray one;
    for (int w = 0; w <= 360; ++w)
        one += listing ? listingZeile(w, -w / 20.0) : plotRow(w, -w / 20.0);
    QByteArray all;
    all.reserve(size + one.size());
    while (all.size() < size)
        all += one;
    return all;
}

QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(LOBARA_TEST_DATA "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

constexpr int tausend = 1000;

// Gains of the run below, to two places as the listing prints them.
double vertikalGewinn(int k, int theta) { return std::round(100 * (-(k % 50) / 10.0 - std::abs(theta - 30) / 7.0)) / 100; }
double azimutGewinn(int k, int phi) { return std::round(100 * (-(k % 70) / 10.0 - std::abs(phi - 180) / 30.0)) / 100; }

template <typename... Args>
void appendPrinted(QByteArray& text, const char* format, Args... args)
{
    char line[200];
    text.append(line, std::snprintf(line, sizeof line, format, args...));
}

void tableRow(QByteArray& text, int theta, int phi, double gain)
{
    appendPrinted(text, "%8.2f %9.2f %9.2f %9.2f %8.2f %10.5f %9.2f LINEAR %11.5E %9.2f %11.5E %9.2f\n", double(theta),
                  double(phi), gain - 3, gain - 3, gain, 0.0, 0.0, 1e-3, 0.0, 1e-3, 0.0);
}

// The cuts of frequency k repeat with k % 50 and k % 70: each is printed once.
template <typename Make>
const QByteArray& printedOnce(std::map<int, QByteArray>& printed, int key, Make make)
{
    auto [it, neu] = printed.try_emplace(key);
    if (neu)
        it->second = make();
    return it->second;
}

// One frequency of an engine listing: its FREQUENCY line, 200 lines of currents,
// a vertical cut over ground (theta 90 to -90 at phi 0) and an azimuth cut at theta 75.
QByteArray listingFrequency(int k)
{
    static std::map<int, QByteArray> vertikal, azimut;
    const QByteArray kopf("  THETA     PHI     VERTC    HORIZ    TOTAL       AXIAL      TILT  SENSE\n"
                          " DEGREES   DEGREES    DB       DB       DB        RATIO      DEG.\n");
    const QByteArray strom("    1    1   0.0000  -2.5000  10.0000   0.2430  1.2345E-03 -6.7890E-04  1.4087E-03  -28.809\n");
    QByteArray text;
    appendPrinted(text, "                              FREQUENCY : %11.4E MHz\n", 13.5 + k * 0.001);
    text += strom.repeated(200) + kopf;
    text += printedOnce(vertikal, k % 50, [k] {
        QByteArray rows;
        for (int theta = 90; theta >= -90; --theta)
            tableRow(rows, theta, 0, vertikalGewinn(k, theta));
        return rows;
    });
    text += "\n" + kopf;
    text += printedOnce(azimut, k % 70, [k] {
        QByteArray rows;
        for (int phi = 0; phi <= 360; ++phi)
            tableRow(rows, 75, phi, azimutGewinn(k, phi));
        return rows;
    });
    return text + "\n";
}

// The same frequency in the engine's plot file: theta of the vertical cut, phi of the azimuth cut.
QByteArray plotFrequency(int k)
{
    static std::map<int, QByteArray> vertikal, azimut;
    return printedOnce(vertikal, k % 50, [k] {
               QByteArray rows;
               for (int theta = 90; theta >= -90; --theta)
                   appendPrinted(rows, "%12.4E%12.4E\n", double(theta), vertikalGewinn(k, theta));
               return rows;
           })
           + printedOnce(azimut, k % 70, [k] {
                 QByteArray rows;
                 for (int phi = 0; phi <= 360; ++phi)
                     appendPrinted(rows, "%12.4E%12.4E\n", double(phi), azimutGewinn(k, phi));
                 return rows;
             });
}

PatternStore geladen()
{
    PatternStore s;
    loadMainPattern(s, QStringLiteral(LOBARA_TEST_DATA "/nec81/dipole14_fs181.plt"));
    loadComparisonPattern(s, QStringLiteral(LOBARA_TEST_DATA "/nec81/yagi3_14_gnd.out"));
    return s;
}

}  // namespace

class tst_BoundedRead : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(!fixture("nec81/yagi3_14_fs361.out").isEmpty());
    }

    // Files of megabytes: how far the reader gets into them and what it makes of them.
    void hugeFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<qint64>("maxRead");
        const QByteArray junk(10 * MiB, 'x');
        QTest::newRow("10 MB plot file of sweeps stops after the lines a pattern can have")
            << "gross.plt" << sweeps(10 * MiB, false) << false << MiB;
        QTest::newRow("10 MB listing of sweeps stops after the lines a pattern can have")
            << "gross.out" << listingKopf() + sweeps(10 * MiB, true) << false << MiB;
        QTest::newRow("10 MB listing is read up to the empty line after its table")
            << "tabelle.out" << fixture("nec81/yagi3_14_fs361.out") + sweeps(10 * MiB, true) << true << MiB;
        QTest::newRow("10 MB of text without a table header")
            << "ohne.out" << QByteArray("   some text\r\n").repeated(750000) << false << 11 * MiB;
        QTest::newRow("listing of 200 000 tables stops after the tables a run can have")
            << "tabellen.out" << QByteArray(" DEGREES   DEGREES\n0 0 0 0 0\n").repeated(200000) << false << 3 * MiB;
        QTest::newRow("plot file of 200 000 tables")
            << "tabellen.plt" << QByteArray("0.0E+00 0.0E+00\n1.0E+00 0.0E+00\n").repeated(200000) << false << 7 * MiB;
        QTest::newRow("5 MB single line as a plot file") << "zeile.plt" << junk.left(5 * MiB) << false << MiB / 4;
        QTest::newRow("5 MB single line as a listing") << "zeile.out" << junk.left(5 * MiB) << false << MiB / 4;
        QTest::newRow("5 MB line after a listing header")
            << "lang.out" << listingKopf() + junk.left(5 * MiB) << false << MiB / 4;
    }
    void hugeFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QFETCH(bool, usable);
        QFETCH(qint64, maxRead);
        const QString pfad = dir_.filePath(name);
        QFile out(pfad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(text), text.size());
        out.close();

        const PatternStore vorher = geladen();
        PatternStore s = vorher;
        const LoadError fehler = loadMainPattern(s, pfad);
        QCOMPARE(fehler == LoadError::None, usable);
        if (!usable) {
            QCOMPARE(fehler, name == "ohne.out" ? LoadError::NotListing : LoadError::NoPattern);
            QCOMPARE(QString::fromStdString(storeDifference(s, vorher)), QString());
        }

        QFile in(pfad);
        QVERIFY(in.open(QIODevice::ReadOnly));
        LineReader lines(in);
        PatternStore direkt;
        direkt.DateiPfad = pfad;
        DateiLesen(direkt, lines);
        QVERIFY2(in.pos() <= maxRead, qPrintable(QString::number(in.pos())));
    }

    // A sweep of 1000 frequencies with two cuts each, as an optimiser's run
    // writes it: a listing beyond 64 MiB with 542 000 table rows, and its plot
    // file of as many lines; every frequency is read.
    void runOfAThousandFrequencies_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("minSize");
        QTest::newRow("listing") << "lauf.out" << 64 * MiB;
        QTest::newRow("plot file") << "lauf.plt" << 0LL;
    }
    void runOfAThousandFrequencies()
    {
        QFETCH(QString, name);
        QFETCH(qint64, minSize);
        const QString pfad = dir_.filePath(name);
        QFile out(pfad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        for (int k = 0; k < tausend; ++k)
            QVERIFY(out.write(name.endsWith(".out") ? listingFrequency(k) : plotFrequency(k)) > 0);
        out.close();
        QVERIFY(QFileInfo(pfad).size() > minSize);

        PatternRun run;
        QCOMPARE(loadRun(pfad, run), LoadError::None);
        QCOMPARE(run.frequencies.size(), std::size_t(tausend));
        for (int k : {0, 1, 499, tausend - 1}) {
            const FrequencyPattern& f = run.frequencies[std::size_t(k)];
            QVERIFY(f.hasH && f.hasV && f.overGround);
            for (int grad : {0, 30, 89}) {
                QCOMPARE(f.GewinnV[std::size_t(grad)], float(vertikalGewinn(k, 90 - grad)));
                QCOMPARE(f.GewinnV[std::size_t(360 - grad)], float(vertikalGewinn(k, 90 - grad)));
            }
            for (int grad : {0, 90, 359, 360})
                QCOMPARE(f.GewinnH[std::size_t(grad)], float(azimutGewinn(k, grad)));
            if (name.endsWith(".out"))
                QCOMPARE(*f.mhz, 13.5 + k * 0.001);
        }
    }

    // What the table of a listing is followed by is never read.
    void listingEndsAtItsTable()
    {
        const QString pfad = dir_.filePath(QStringLiteral("rest.out"));
        QFile out(pfad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(fixture("nec81/yagi3_14_fs361.out") + QByteArray(2 * MiB, '\0'));
        out.close();
        PatternStore mitRest, ohne;
        QCOMPARE(loadMainPattern(mitRest, pfad), LoadError::None);
        QCOMPARE(loadMainPattern(ohne, QStringLiteral(LOBARA_TEST_DATA "/nec81/yagi3_14_fs361.out")), LoadError::None);
        ohne.DateiPfad = pfad;
        QCOMPARE(QString::fromStdString(storeDifference(mitRest, ohne)), QString());
    }

    // A file that grows as fast as it is read: it is read up to the size it had
    // when it was opened, or less where a pattern can have no more lines.
    void growingInput_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<qint64>("maxRead");
        QTest::addColumn<ReadStatus>("status");
        const qint64 chunks = 4 * 64 * 1024;  // what the device and the line reader buffer ahead
        QTest::newRow("empty lines in a plot file sweep back and forth") << QByteArray() << QByteArray("\r\n")
                                                                         << "a.plt" << chunks << ReadStatus::NoPattern;
        QTest::newRow("sweeps in a plot file") << QByteArray() << sweeps(1, false) << "a.plt" << chunks << ReadStatus::NoPattern;
        QTest::newRow("sweeps after a listing header") << listingKopf() << sweeps(1, true) << "a.out" << chunks << ReadStatus::NoPattern;
        QTest::newRow("zero bytes as a plot file") << QByteArray() << QByteArray(1, '\0') << "a.plt" << chunks << ReadStatus::NoPattern;
        QTest::newRow("zero bytes as a listing") << QByteArray() << QByteArray(1, '\0') << "a.out" << chunks << ReadStatus::NoPattern;
        QTest::newRow("text lines without a listing header")
            << QByteArray() << QByteArray(1000, 'x') + "\n" << "a.out" << openedSize + chunks << ReadStatus::NotListing;
        QTest::newRow("lines just under the line limit without a listing header")
            << QByteArray() << QByteArray(60 * 1024, 'x') + "\r" << "a.out" << openedSize + chunks << ReadStatus::NotListing;
        QTest::newRow("rows of an engine table without an end")
            << QByteArray(" DEGREES   DEGREES\n") << QByteArray("90.00 0.00 -1.00 -2.00 3.00\n") << "a.out"
            << openedSize + chunks << ReadStatus::NoPattern;
    }
    void growingInput()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, unit);
        QFETCH(QString, pfad);
        QFETCH(qint64, maxRead);
        QFETCH(ReadStatus, status);
        EndlessDevice device(head, unit);
        LineReader lines(device, LineReader::defaultMaxLine, openedSize);
        PatternStore s;
        s.DateiPfad = pfad;
        QCOMPARE(DateiLesen(s, lines), status);
        QVERIFY2(device.delivered() <= maxRead, qPrintable(QString::number(device.delivered())));

        PatternStore v;
        v.VglPfad = pfad;
        EndlessDevice device2(head, unit);
        LineReader lines2(device2, LineReader::defaultMaxLine, openedSize);
        QCOMPARE(VergleichLesen(v, lines2), status);
    }

    // A device that never ends, under a pattern file's name: not a regular file, so not read at all.
    void devZero_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("as a listing") << "null.out";
        QTest::newRow("as a plot file") << "null.plt";
    }
    void devZero()
    {
        QFETCH(QString, name);
        if (!QFile::exists(QStringLiteral("/dev/zero")))
            QSKIP("no /dev/zero here");
        const QString pfad = dir_.filePath(name);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pfad));
        const PatternStore vorher = geladen();
        PatternStore s = vorher;
        QCOMPARE(loadMainPattern(s, pfad), LoadError::Unreadable);
        QCOMPARE(loadComparisonPattern(s, pfad), LoadError::Unreadable);
        QCOMPARE(QString::fromStdString(storeDifference(s, vorher)), QString());
    }

    // A listing that ends inside a line of its table was cut off: no pattern.
    void cutListing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("usable");
        const QByteArray ganz = fixture("nec81/yagi3_14_fs361.out");
        const qsizetype tabelle = ganz.indexOf("DEGREES  DEGREES");
        QTest::newRow("cut inside the first sweep") << ganz.left(tabelle + 5000) << false;
        QTest::newRow("cut inside the second sweep") << ganz.left(tabelle + 30000) << false;
        QTest::newRow("cut inside the header") << ganz.left(tabelle + 5) << false;
        QTest::newRow("ends right after the empty line") << ganz.left(ganz.indexOf("\r\n\r\n", tabelle) + 4) << true;
    }
    void cutListing()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, usable);
        const QString pfad = dir_.filePath(QStringLiteral("cut.out"));
        QFile out(pfad);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text);
        out.close();
        const PatternStore vorher = geladen();
        PatternStore s = vorher;
        QCOMPARE(loadMainPattern(s, pfad) == LoadError::None, usable);
        if (!usable)
            QCOMPARE(QString::fromStdString(storeDifference(s, vorher)), QString());
    }

private:
    QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(tst_BoundedRead)
#include "tst_boundedread.moc"
