#include "PatternFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// The build has to define LOBARA_TEST_DATA as a string literal, because QStringLiteral accepts
// nothing else.
const QString daten = QStringLiteral(LOBARA_TEST_DATA);

// True only if the whole text was accepted. The file closes when f goes out of scope, so the
// loader can open it straight after the call.
bool schreibe(const QString& pfad, const QByteArray& text)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// Both ends are included: 0 to 361 gives 362 lines. A blank and the 15-character angle fill the
// first 16 columns, and the gain follows in the second 16.
QByteArray plotZeilen(int von, int bis)
{
    QByteArray text;
    for (int k = von; k <= bis; ++k)
        text += QString::asprintf(" %-15d 1\r\n", k).toLatin1();
    return text;
}

// A store in use: a comparison pattern, then an over-ground main pattern.
PatternStore inGebrauch()
{
    // Without the fixtures no result would mean anything, so qFatal ends the whole run.
    PatternStore s;
    if (loadComparisonPattern(s, daten + "/nec81/dipole14_fs181.plt") != LoadError::None
        || loadMainPattern(s, daten + "/nec81/yagi3_14_gnd.out") != LoadError::None)
        qFatal("fixtures missing");
    s.BreiteH = 60;
    s.Radius = 200;
    s.MitteX = 266.5;
    return s;
}

}  // namespace

class tst_PatternFile : public QObject {
    Q_OBJECT
private slots:
    void failuresLeaveTheStore_data()
    {
        QTest::addColumn<QString>("name");  // inside a scratch folder
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("fehler");
        QTest::addColumn<QString>("meldung");

        const int notFound = int(LoadError::NotFound), unreadable = int(LoadError::Unreadable),
                  noPattern = int(LoadError::NoPattern), notListing = int(LoadError::NotListing);
        const QString fremd = QStringLiteral("ist keine Ausgabe eines Programms, die Lobara liest");
        const QString kein = QStringLiteral("enthält kein verwendbares Strahlungsdiagramm");
        QTest::newRow("missing file") << "fehlt.out" << QByteArray() << notFound << "nicht gefunden";
        QTest::newRow("folder") << "ordner.plt/" << QByteArray() << unreadable << "kann nicht gelesen werden";
        QTest::newRow("no read permission") << "gesperrt.plt" << plotZeilen(0, 3) << unreadable
                                            << "kann nicht gelesen werden";
        // The loopback interface has no speed: reading the file fails.
        QTest::newRow("file whose reading fails") << "/sys/class/net/lo/speed" << QByteArray() << unreadable
                                                  << "kann nicht gelesen werden";
        // Its size says 0: nothing of it is read.
        QTest::newRow("pseudo-file of size 0") << "/proc/self/mem" << QByteArray() << noPattern << kein;
        QTest::newRow("more than 361 points") << "lang.plt" << plotZeilen(0, 361) << noPattern << kein;
        QTest::newRow("listing without DEGREES  DEGREES")
            << "ohnekopf.out" << QByteArray("  THETA  PHI\r\n    0.00     0.00     1.0\r\n") << notListing << fremd;
        QTest::newRow("empty file") << "leer.plt" << QByteArray() << noPattern << kein;
        QTest::newRow("listing whose table is empty") << "leer.out" << QByteArray(" DEGREES  DEGREES\r\n\r\n")
                                                      << noPattern << kein;
    }
    void failuresLeaveTheStore()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QFETCH(int, fehler);
        QFETCH(QString, meldung);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString pfad = name.startsWith('/') ? name : dir.filePath(name);
        if (name.startsWith('/')) {
            if (!QFile::exists(name))
                QSKIP("no such file on this system");
        } else if (name.endsWith('/')) {
            pfad.chop(1);
            QVERIFY(QDir().mkdir(pfad));
        } else if (name != "fehlt.out") {
            QVERIFY(schreibe(pfad, text));
        }
        if (name == "gesperrt.plt") {
            if (geteuid() == 0)
                QSKIP("root reads files without read permission");
            QVERIFY(QFile::setPermissions(pfad, QFileDevice::WriteOwner));
        }

        const PatternStore vorher = inGebrauch();
        PatternStore s = vorher;
        QCOMPARE(int(loadMainPattern(s, pfad)), fehler);
        QVERIFY(s == vorher);
        QCOMPARE(int(loadComparisonPattern(s, pfad)), fehler);
        QVERIFY(s == vorher);

        const QString text2 = loadErrorText(LoadError(fehler), pfad);
        QVERIFY2(text2.startsWith("Datei " + pfad + " ") && text2.contains(meldung), qPrintable(text2));
    }

    // A half pattern is completed, the path kept, and the next file is split
    // by its own count again although the last one was over ground.
    void loadCompletesAndStartsAfresh()
    {
        PatternStore s = inGebrauch();
        // Makes sure the store really comes from an over-ground file; otherwise the 0 expected
        // below would prove nothing.
        QCOMPARE(s.Bodenflag, -1);
        const QString pfad = daten + "/nec81/dipole14_fs181.out";
        QCOMPARE(loadMainPattern(s, pfad), LoadError::None);
        QCOMPARE(s.DateiPfad, pfad);
        QCOMPARE(s.Bodenflag, 0);
        QCOMPARE(s.Punkte, 181);
        QCOMPARE(s.WinkelH[360], 360.0f);
        // The file's 181 points are mirrored about 180 degrees: index 181 takes the gain of 360 -
        // 181 = 179, as index 200 takes that of 160.
        QCOMPARE(s.GewinnH[181], s.GewinnH[179]);
        QCOMPARE(s.WinkelV[0], 0.0f);
        QCOMPARE(s.GewinnV[200], s.GewinnV[160]);
    }

    void comparisonKeepsTheMainPattern()
    {
        PatternStore s;
        QCOMPARE(loadMainPattern(s, daten + "/nec81/yagi3_14_fs361.plt"), LoadError::None);
        const PatternStore haupt = s;
        const QString pfad = daten + "/nec2c/dipole14_fs181.plt";
        QCOMPARE(loadComparisonPattern(s, pfad), LoadError::None);
        QCOMPARE(s.VglPfad, pfad);
        QCOMPARE(s.DateiPfad, haupt.DateiPfad);
        // Punkte is shared by both kinds of load and holds the comparison file's count here.
        QCOMPARE(s.Punkte, 181);
        QVERIFY(s.GewinnH == haupt.GewinnH && s.GewinnV == haupt.GewinnV && s.MaxGewinn == haupt.MaxGewinn);
        QCOMPARE(s.VglGewinnV[181], s.VglGewinnV[179]);
        QCOMPARE(s.VglMaxGewinn, std::optional(2.1365f));
    }
};

QTEST_GUILESS_MAIN(tst_PatternFile)
#include "tst_patternfile.moc"
