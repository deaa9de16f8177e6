// Huge, endless and line-less input: the reader stops after what a pattern can
// use, takes bounded memory and leaves the store as it was.
#include "EndlessDevice.h"
#include "LineReader.h"
#include "PatternFile.h"
#include "PatternReader.h"
#include "StoreDifference.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr qint64 MiB = 1024 * 1024;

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
            QCOMPARE(fehler, LoadError::NoPattern);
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

    // Input that never ends: the read gives up after a bounded amount.
    void endlessInput_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<qint64>("maxRead");
        const qint64 chunks = 4 * 64 * 1024;  // what the device and the line reader buffer ahead
        QTest::newRow("empty lines in a plot file sweep back and forth") << QByteArray() << QByteArray("\r\n")
                                                                         << "a.plt" << chunks;
        QTest::newRow("sweeps in a plot file") << QByteArray() << sweeps(1, false) << "a.plt" << chunks;
        QTest::newRow("sweeps after a listing header") << listingKopf() << sweeps(1, true) << "a.out" << chunks;
        QTest::newRow("zero bytes as a plot file") << QByteArray() << QByteArray(1, '\0') << "a.plt" << chunks;
        QTest::newRow("zero bytes as a listing") << QByteArray() << QByteArray(1, '\0') << "a.out" << chunks;
        QTest::newRow("text lines without a listing header")
            << QByteArray() << QByteArray(1000, 'x') + "\n" << "a.out"
            << qint64(LineReader::defaultMaxBytes) + chunks;
        QTest::newRow("lines just under the line limit without a listing header")
            << QByteArray() << QByteArray(60 * 1024, 'x') + "\r" << "a.out"
            << qint64(LineReader::defaultMaxBytes) + chunks;
    }
    void endlessInput()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, unit);
        QFETCH(QString, pfad);
        QFETCH(qint64, maxRead);
        EndlessDevice device(head, unit);
        LineReader lines(device);
        PatternStore s;
        s.DateiPfad = pfad;
        QCOMPARE(DateiLesen(s, lines), ReadStatus::NoPattern);
        QVERIFY2(device.delivered() <= maxRead, qPrintable(QString::number(device.delivered())));

        PatternStore v;
        v.VglPfad = pfad;
        EndlessDevice device2(head, unit);
        LineReader lines2(device2);
        QCOMPARE(VergleichLesen(v, lines2), ReadStatus::NoPattern);
    }

    void lineReaderBudget()
    {
        EndlessDevice device({}, "ab\n");
        LineReader lines(device, 64, 30);
        std::string line;
        int n = 0;
        while (lines.readLine(line) == LineReader::Status::Line) {
            QCOMPARE(line, std::string("ab"));
            ++n;
        }
        QCOMPARE(n, 10);
        QCOMPARE(lines.readLine(line), LineReader::Status::TooLong);
        QVERIFY(!lines.atEnd());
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
