// Files that are no regular files, as pattern files and as save targets: a
// FIFO, a socket, a device, a folder. None of them is read or written, and no
// call waits on one: each returns at once with its message.
#include "MainCommands.h"
#include "PatternExport.h"
#include "PatternFile.h"
#include "StoreDifference.h"
#include "TestSupport.h"
#include "Watchdog.h"
#include "frmHaupt.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace {

const QString daten = QStringLiteral(LOBARA_TEST_DATA);

PatternStore geladen()
{
    PatternStore s;
    if (loadMainPattern(s, daten + "/nec81/yagi3_14_fs361.plt") != LoadError::None
        || loadComparisonPattern(s, daten + "/nec81/dipole14_fs181.plt") != LoadError::None)
        qFatal("fixtures missing");
    return s;
}

// Makes a file of the kind under the name; false when this system cannot.
bool mache(const QString& art, const QString& pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    if (art == "fifo")
        return ::mkfifo(name.constData(), 0600) == 0;
    if (art == "socket") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
            return false;
        qstrcpy(address.sun_path, name.constData());
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);  // the socket file stays
        return bound;
    }
    if (art == "folder")
        return QDir().mkdir(pfad);
    return QFile::link(art, pfad);  // a device, under a pattern file's name
}

mode_t artVon(const QString& pfad)
{
    struct stat st {};
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

void kinds()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("name");
    QTest::newRow("FIFO as listing") << "fifo" << "rohr.out";
    QTest::newRow("FIFO as plot file") << "fifo" << "rohr.plt";
    QTest::newRow("socket") << "socket" << "dose.plt";
    QTest::newRow("device that never ends") << "/dev/zero" << "null.plt";
    QTest::newRow("empty device") << "/dev/null" << "leer.out";
    QTest::newRow("folder") << "folder" << "ordner.plt";
}

// The file of the row at hand, in the folder; empty when this system cannot make it.
QString nonRegularFile(const QTemporaryDir& dir)
{
    QFETCH(QString, art);
    QFETCH(QString, name);
    const QString pfad = dir.filePath(name);
    return mache(art, pfad) ? pfad : QString();
}

}  // namespace

class tst_NonRegular : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { std::signal(SIGPIPE, SIG_IGN); }

    // As main and as comparison file: "kann nicht gelesen werden", the store unchanged.
    void notReadAsPattern_data() { kinds(); }
    void notReadAsPattern()
    {
        QTemporaryDir dir;
        const QString pfad = nonRegularFile(dir);
        if (pfad.isEmpty())
            QSKIP("this kind of file cannot be made here");
        const PatternStore vorher = geladen();
        PatternStore s = vorher;
        LoadError haupt = LoadError::None, vergleich = LoadError::None;
        QVERIFY(returnsWithin([&] { haupt = loadMainPattern(s, pfad); }, pfad));
        QVERIFY(returnsWithin([&] { vergleich = loadComparisonPattern(s, pfad); }, pfad));
        QCOMPARE(haupt, LoadError::Unreadable);
        QCOMPARE(vergleich, LoadError::Unreadable);
        QCOMPARE(QString::fromStdString(storeDifference(s, vorher)), QString());
        QCOMPARE(loadErrorText(haupt, pfad), "Datei " + pfad + " kann nicht gelesen werden.");
    }

    // As save target: refused untouched, nothing written beside it.
    void notWrittenAsTarget_data() { kinds(); }
    void notWrittenAsTarget()
    {
        QFETCH(QString, art);
        QTemporaryDir dir;
        const QString pfad = nonRegularFile(dir);
        if (pfad.isEmpty())
            QSKIP("this kind of file cannot be made here");
        const mode_t vorher = artVon(pfad);
        const QStringList daneben = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        bool gespeichert = true;
        QVERIFY(returnsWithin([&] { gespeichert = savePattern(geladen(), pfad); }, pfad));
        QVERIFY(!gespeichert);
        QCOMPARE(artVon(pfad), vorher);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), daneben);
        if (art == "fifo")
            QVERIFY(!fifoHasReader(pfad));
    }

    // "Datei speichern" onto each of them: its message at once, the file as it was.
    void saveCommand_data() { kinds(); }
    void saveCommand()
    {
        QTemporaryDir dir;
        const QString pfad = nonRegularFile(dir);
        if (pfad.isEmpty())
            QSKIP("this kind of file cannot be made here");
        const mode_t vorher = artVon(pfad);
        MessageRecorder meldungen;
        frmHaupt w;
        MainCommands& c = w.commands();
        scriptDialogs(c.dialog()).answers << daten + "/nec81/yagi3_14_fs361.plt" << pfad;
        c.mnuDateiOeffnen_Click();
        QVERIFY(returnsWithin([&] { c.mnuDateiSpeichern_Click(); }, pfad));
        QCOMPARE(meldungen.texts, QStringList{"Datei " + pfad + " kann nicht geschrieben werden."});
        QCOMPARE(artVon(pfad), vorher);
    }

    // The real program with a FIFO on its command line comes up (its message
    // waits in the event loop) and never opens the FIFO.
    void fifoOnTheCommandLine()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("rohr.plt"));
        QVERIFY(mache("fifo", pfad));
        QProcess lobara;
        lobara.setProgram(QStringLiteral(LOBARA_BINARY));
        lobara.setArguments({"-f" + pfad});
        lobara.setProcessChannelMode(QProcess::ForwardedChannels);
        lobara.start();
        QVERIFY(lobara.waitForStarted());
        const bool kamHoch = reachesEventLoop(lobara);
        const bool offen = fifoHasReader(pfad);
        lobara.kill();
        lobara.waitForFinished();
        QVERIFY2(kamHoch, "lobara did not reach its event loop");
        QVERIFY(!offen);
    }
};

QTEST_MAIN(tst_NonRegular)
#include "tst_nonregular.moc"
