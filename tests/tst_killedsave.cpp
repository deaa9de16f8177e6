// Saves killed at random moments: the target always holds one whole pattern,
// and beside it there is nothing, or only the one leftover a save names, which
// the next save removes.
#include "AtomicReplace.h"
#include "PatternExport.h"
#include "PatternFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

const QString daten = QStringLiteral(LOBARA_TEST_DATA);

// A file that cannot be opened gives a text equal to none of the expected contents. A vanished
// target therefore fails the comparison instead of passing as an empty file.
QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The bytes a finished save of this source must leave. They are worked out in memory, without the
// save path that is under test.
QByteArray gespeichert(const QString& quelle)
{
    PatternStore s;
    // qFatal ends the whole run, since QVERIFY returns without a value and cannot be used in a
    // function that returns one.
    if (loadMainPattern(s, quelle) != LoadError::None)
        qFatal("fixture missing");
    const std::string text = patternText(s);
    return QByteArray(text.data(), qsizetype(text.size()));
}

// Hidden entries must be included: the leftover's name starts with a dot and would otherwise go
// unnoticed. The list is sorted by name, which the comparisons rely on.
QStringList alles(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

class tst_KilledSave : public QObject {
    Q_OBJECT
private slots:
    void killedSave_data()
    {
        QTest::addColumn<QString>("wurzel");
        QTest::newRow("temporary folder") << QDir::tempPath();
        QTest::newRow("tmpfs") << "/dev/shm";
    }
    void killedSave()
    {
        QFETCH(QString, wurzel);
        if (!QFileInfo(wurzel).isDir())
            QSKIP("no such file system here");
        QTemporaryDir dir(wurzel + "/lobara-XXXXXX");
        QVERIFY(dir.isValid());
        const QString a = daten + "/nec81/yagi3_14_fs361.plt", b = daten + "/nec81/dipole14_fs181.out";
        // The old content counts as whole too, because the kill may come before the first save has
        // replaced the target.
        const QByteArray alt("alt\r\n"), ganzA = gespeichert(a), ganzB = gespeichert(b);
        const QString ziel = dir.filePath("ziel.plt");
        const QString rest = QFileInfo(leftoverOfSave(ziel)).fileName();
        QFile f(ziel);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(alt) == alt.size());
        f.close();

        int reste = 0;
        for (int k = 0; k < 150; ++k) {
            QProcess schleife;
            schleife.start(QStringLiteral(LOBARA_SAVE_LOOP), {ziel, a, b});
            // Waits until the child has written some output, so that the random delay is not spent
            // on starting the process.
            QVERIFY(schleife.waitForReadyRead(10000));
            // From 0 to 2999 microseconds, so that the kills are spread over different stages of a
            // save.
            QThread::usleep(QRandomGenerator::global()->bounded(3000));
            schleife.kill();
            QVERIFY(schleife.waitForFinished(10000));
            // A child that ended by itself, for instance on an error, would report NormalExit, and
            // the round would prove nothing.
            QCOMPARE(schleife.exitStatus(), QProcess::CrashExit);  // killed, not failed

            const QByteArray jetzt = inhalt(ziel);
            QVERIFY2(jetzt == alt || jetzt == ganzA || jetzt == ganzB, qPrintable(QString::number(jetzt.size())));
            const QStringList daneben = alles(dir.path());
            // Only counted and reported: how often a kill leaves the file behind depends on
            // timing, so no number is demanded.
            if (daneben.contains(rest))
                ++reste;
            // A leftover under any other name fails here, and so does a second one. As the
            // directory is kept over all 150 rounds, leftovers that piled up would show.
            QVERIFY2(daneben == QStringList{"ziel.plt"} || daneben == QStringList({rest, "ziel.plt"}),
                     qPrintable(daneben.join(' ')));
        }
        qInfo("%d of 150 killed saves left %s", reste, qPrintable(rest));

        // One undisturbed save in this process has to clear whatever the last kill left and end
        // with exactly the content of a.
        PatternStore s;
        QCOMPARE(loadMainPattern(s, a), LoadError::None);
        QVERIFY(savePattern(s, ziel));
        QCOMPARE(alles(dir.path()), QStringList{"ziel.plt"});
        QCOMPARE(inhalt(ziel), ganzA);
    }

    // A leftover of a save killed earlier goes with the next save of that file;
    // one of another file stays.
    void leftoverGoesWithTheNextSave()
    {
        QTemporaryDir dir;
        const QString ziel = dir.filePath("ziel.plt"), anderes = dir.filePath("anderes.plt");
        for (const QString& liegengeblieben : {leftoverOfSave(ziel), leftoverOfSave(anderes)}) {
            QFile f(liegengeblieben);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("halb") == 4);
        }
        PatternStore s;
        QCOMPARE(loadMainPattern(s, daten + "/nec81/dipole14_fs181.plt"), LoadError::None);
        QVERIFY(savePattern(s, ziel));
        // Only the leftover belonging to ziel.plt is gone. Clearing every file with that ending
        // would harm a save of another file in the same folder.
        QCOMPARE(alles(dir.path()), QStringList({".anderes.plt.lobara-save", "ziel.plt"}));
    }

    // A file whose name is as long as names may be is replaced as well.
    void longestName()
    {
        QTemporaryDir dir;
        // 251 + 4 = 255 characters, the usual limit for one name. A leftover named like
        // ".anderes.plt.lobara-save" adds 13 characters and would come to 268, more than the file
        // system takes.
        const QString ziel = dir.filePath(QString(251, 'n') + ".plt");
        PatternStore s;
        QCOMPARE(loadMainPattern(s, daten + "/nec81/dipole14_fs181.plt"), LoadError::None);
        QVERIFY(savePattern(s, ziel));
        // The first save creates the file; this one has to replace an existing one.
        QVERIFY(savePattern(s, ziel));
        QCOMPARE(alles(dir.path()), QStringList{QFileInfo(ziel).fileName()});
    }

    // A replaced file keeps its permissions; a new one gets the usual ones.
    void permissionsStay()
    {
        QTemporaryDir dir;
        const QString ziel = dir.filePath("ziel.plt");
        PatternStore s;
        QCOMPARE(loadMainPattern(s, daten + "/nec81/dipole14_fs181.plt"), LoadError::None);
        QVERIFY(savePattern(s, ziel));
        const QFile::Permissions neu = QFile::permissions(ziel);
        QVERIFY(neu & QFile::ReadOwner && neu & QFile::WriteOwner);
        const QFile::Permissions eigene = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(ziel, eigene));
        QVERIFY(savePattern(s, ziel));
        // The User flags describe what the current user may do and are derived from the others, so
        // they are masked out before comparing.
        const QFile::Permissions ohneBenutzer = ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        QCOMPARE(QFile::permissions(ziel) & ohneBenutzer, eigene);
    }

    // Through a symbolic link the file it points to is replaced; the link stays.
    void symbolicLinkStays()
    {
        QTemporaryDir dir;
        const QString echt = dir.filePath("echt.plt"), verweis = dir.filePath("verweis.plt");
        QFile f(echt);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("alt") == 3);
        f.close();
        QVERIFY(QFile::link(echt, verweis));
        PatternStore s;
        QCOMPARE(loadMainPattern(s, daten + "/nec81/dipole14_fs181.plt"), LoadError::None);
        QVERIFY(savePattern(s, verweis));
        // Had the save replaced the link itself, verweis.plt would now be an ordinary file with no
        // target, and echt.plt would still hold "alt".
        QCOMPARE(QFileInfo(verweis).symLinkTarget(), echt);
        QCOMPARE(inhalt(echt), gespeichert(daten + "/nec81/dipole14_fs181.plt"));
        QCOMPARE(alles(dir.path()), QStringList({"echt.plt", "verweis.plt"}));
    }
};

QTEST_MAIN(tst_KilledSave)
#include "tst_killedsave.moc"
