// File names that are not valid UTF-8, as files copied from older systems
// have: they open from the command line, and show as well as they can.
#include "CanvasLabel.h"
#include "CaptionTexts.h"
#include "CommandLine.h"
#include "FileNameBytes.h"
#include "MainCommands.h"
#include "PatternFile.h"
#include "TestSupport.h"
#include "Watchdog.h"
#include "frmHaupt.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const QString daten = QStringLiteral(LOBARA_TEST_DATA);
const QByteArray latin1Name("latin1_\xe4.plt");

// A temporary folder that takes its files with it also when Qt cannot spell
// their names: QTemporaryDir leaves them, and itself with them, in /tmp.
struct ScratchDir : QTemporaryDir {
    ScratchDir() = default;
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    ~ScratchDir()
    {
        const QByteArray folder = QFile::encodeName(path());
        std::vector<QByteArray> names;
        if (DIR* d = ::opendir(folder.constData())) {
            while (const dirent* e = ::readdir(d)) {
                if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                    names.push_back(folder + '/' + e->d_name);
            }
            ::closedir(d);
        }
        for (const QByteArray& name : names)
            ::unlink(name.constData());
    }
};

// Copies a fixture to a file whose name is the given bytes; returns its full name as bytes.
QByteArray kopiere(const QString& fixture, const QTemporaryDir& dir, const QByteArray& name)
{
    QFile quelle(fixture);
    if (!quelle.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = quelle.readAll();
    const QByteArray pfad = QFile::encodeName(dir.path()) + '/' + name;
    const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    const bool ok = fd >= 0 && ::write(fd, text.constData(), size_t(text.size())) == text.size();
    if (fd >= 0)
        ::close(fd);
    return ok ? pfad : QByteArray();
}

}  // namespace

class tst_FileNames : public QObject {
    Q_OBJECT
private slots:
    void bytesComeBack_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII") << QByteArray("/tmp/a b.plt") << "/tmp/a b.plt";
        QTest::newRow("UTF-8") << QByteArray("m\xc3\xbc\x6c\x6c.plt") << "müll.plt";
        QTest::newRow("Latin-1") << latin1Name << "latin1_ä.plt";
        QTest::newRow("Latin-1 at the end") << QByteArray("gr\xfc\xdf") << "grüß";
        QTest::newRow("a control byte") << QByteArray("a\x85z") << "a\uFFFDz";
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << "\u00C0\u00AF";
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << "\u00ED\u00A0\uFFFD";
        QTest::newRow("cut sequence") << QByteArray("\xe2\x82") << "\u00E2\uFFFD";
        QTest::newRow("beyond Unicode") << QByteArray("\xf4\x90\x80\x80") << "\u00F4\uFFFD\uFFFD\uFFFD";
        // Its low surrogate lies where kept bytes lie, but it is half of a pair.
        QTest::newRow("U+10080") << QByteArray("\xf0\x90\x82\x80") << QString::fromUtf8("\xf0\x90\x82\x80");
        QTest::newRow("emoji and Latin-1") << QByteArray("\xf0\x9f\x98\x80\xe9") << QString::fromUtf8("\xf0\x9f\x98\x80\xc3\xa9");
    }
    void bytesComeBack()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const QString name = nameFromBytes(bytes);
        QCOMPARE(nameToBytes(name), bytes);
        QCOMPARE(nameForDisplay(name), shown);
        if (QString::fromUtf8(bytes).toUtf8() == bytes)
            QCOMPARE(name, QString::fromUtf8(bytes));
    }

    // Through the command-line text: the file opens, the caption and a message show the name.
    void latin1OnTheCommandLine()
    {
        ScratchDir dir;
        const QByteArray pfad = kopiere(daten + "/nec81/yagi3_14_fs361.plt", dir, latin1Name);
        QVERIFY(!pfad.isEmpty());
        QByteArray programm("lobara"), argument = "-f" + pfad;
        char* argv[] = {programm.data(), argument.data(), nullptr};
        const QString start = startPath(commandLineText(2, argv));
        PatternStore s;
        QCOMPARE(loadMainPattern(s, start), LoadError::None);
        QCOMPARE(s.Punkte, 361);
        QCOMPARE(DateinameAusPfad(s.DateiPfad), QString("latin1_ä.plt"));

        QVERIFY(::unlink(pfad.constData()) == 0);
        QCOMPARE(loadMainPattern(s, start), LoadError::NotFound);
        QCOMPARE(loadErrorText(LoadError::NotFound, start), "Datei " + dir.path() + "/latin1_ä.plt nicht gefunden.");
    }

    // The window started with such a name: the pattern and its caption, no message.
    void latin1StartsTheWindow()
    {
        ScratchDir dir;
        const QByteArray pfad = kopiere(daten + "/nec81/dipole14_fs181.plt", dir, latin1Name);
        QVERIFY(!pfad.isEmpty());
        QByteArray programm("lobara"), argument = "-f" + pfad;
        char* argv[] = {programm.data(), argument.data(), nullptr};
        MessageRecorder meldungen;
        frmHaupt w(commandLineText(2, argv));
        QCOMPARE(meldungen.texts, QStringList());
        QCOMPARE(w.commands().store().Punkte, 181);
        QCOMPARE(w.commands().labels().LabelDatei->caption(), QString(" Datei = latin1_ä.plt"));

        // Saved under such a name: the file gets exactly those bytes, a message shows the letter.
        const QByteArray kopie = QFile::encodeName(dir.path()) + "/kopie_\xe4.plt";
        ScriptedDialogs& dialogs = scriptDialogs(w.commands().dialog());
        dialogs.answers << nameFromBytes(kopie) << nameFromBytes(QFile::encodeName(dir.path()) + "/fehlt/\xe4.plt");
        w.commands().mnuDateiSpeichern_Click();
        QCOMPARE(::access(kopie.constData(), R_OK), 0);
        w.commands().mnuDateiSpeichern_Click();
        QCOMPARE(meldungen.texts, QStringList{"Datei " + dir.path() + "/fehlt/ä.plt kann nicht geschrieben werden."});
    }

    // The real program opens and reads the file a Latin-1 name on its command line names.
    void latin1ProgramReadsTheFile()
    {
        ScratchDir dir;
        const QByteArray pfad = kopiere(daten + "/nec81/yagi3_14_fs361.plt", dir, latin1Name);
        QVERIFY(!pfad.isEmpty());
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        QVERIFY(::inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_ACCESS | IN_CLOSE_NOWRITE) >= 0);

        // Started with the argument's bytes as they are: QProcess would encode it as UTF-8.
        QByteArray programm(LOBARA_BINARY), argument = "-f" + pfad;
        char* argv[] = {programm.data(), argument.data(), nullptr};
        pid_t pid = 0;
        QCOMPARE(::posix_spawn(&pid, programm.constData(), nullptr, nullptr, argv, environ), 0);
        bool gelesen = false, geschlossen = false;
        QElapsedTimer uhr;
        uhr.start();
        while (!geschlossen && uhr.elapsed() < 20000 && ::waitpid(pid, nullptr, WNOHANG) == 0) {
            alignas(inotify_event) char puffer[4096];
            const ssize_t n = ::read(watch, puffer, sizeof puffer);
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(puffer + at);
                if (e->len > 0 && QByteArray(e->name) == latin1Name) {
                    gelesen = gelesen || (e->mask & IN_ACCESS);
                    geschlossen = gelesen && (e->mask & IN_CLOSE_NOWRITE);
                }
                at += ssize_t(sizeof(inotify_event) + e->len);
            }
            if (!geschlossen && waitsForEvents(pid) && uhr.elapsed() > 5000)
                break;  // up and idle, and the file was never read
            QThread::msleep(20);
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(watch);
        QVERIFY(gelesen);
        QVERIFY(geschlossen);
    }
    // lobara-render draws a file whose Latin-1 name is on its command line, and names it.
    void latin1RendererDrawsTheFile()
    {
        ScratchDir dir;
        const QByteArray pfad = kopiere(daten + "/nec81/yagi3_14_fs361.plt", dir, latin1Name);
        QVERIFY(!pfad.isEmpty());
        const QByteArray ausgabe = QFile::encodeName(dir.filePath("zeilen.txt"));
        const QByteArray bild = QFile::encodeName(dir.filePath("bild.png"));
        QByteArray programm(LOBARA_RENDER), o("-o");
        QByteArray name = pfad;
        char* argv[] = {programm.data(), o.data(), const_cast<char*>(bild.constData()), name.data(), nullptr};
        posix_spawn_file_actions_t umleitung;
        ::posix_spawn_file_actions_init(&umleitung);
        ::posix_spawn_file_actions_addopen(&umleitung, 1, ausgabe.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        QCOMPARE(::posix_spawn(&pid, programm.constData(), &umleitung, nullptr, argv, environ), 0);
        ::posix_spawn_file_actions_destroy(&umleitung);
        int status = -1;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QFile zeilen(QString::fromUtf8(ausgabe));
        QVERIFY(zeilen.open(QIODevice::ReadOnly));
        QVERIFY2(QString::fromUtf8(zeilen.readAll()).contains(" Datei = latin1_\u00e4.plt"), "caption names the file");
        QVERIFY(QFileInfo(QString::fromUtf8(bild)).size() > 0);
    }

    // Its messages show such a name as the window's do, the Latin-1 letter in place of the byte.
    void latin1RendererNamesAPictureItCannotWrite()
    {
        ScratchDir dir;
        const QByteArray bild = QFile::encodeName(dir.path()) + "/fehlt_\xe4/bild.png";
        const QByteArray fehler = QFile::encodeName(dir.filePath("fehler.txt"));
        QByteArray programm(LOBARA_RENDER), o("-o"), muster = QFile::encodeName(daten + "/nec81/yagi3_14_fs361.plt");
        char* argv[] = {programm.data(), o.data(), const_cast<char*>(bild.constData()), muster.data(), nullptr};
        posix_spawn_file_actions_t umleitung;
        ::posix_spawn_file_actions_init(&umleitung);
        ::posix_spawn_file_actions_addopen(&umleitung, 2, fehler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        QCOMPARE(::posix_spawn(&pid, programm.constData(), &umleitung, nullptr, argv, environ), 0);
        ::posix_spawn_file_actions_destroy(&umleitung);
        int status = -1;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 1);
        QFile meldung(QString::fromUtf8(fehler));
        QVERIFY(meldung.open(QIODevice::ReadOnly));
        const QStringList zeilen = QString::fromUtf8(meldung.readAll()).split('\n', Qt::SkipEmptyParts);
        QVERIFY(zeilen.contains("Datei " + dir.path() + "/fehlt_\u00e4/bild.png kann nicht geschrieben werden."));
    }
};

QTEST_MAIN(tst_FileNames)
#include "tst_filenames.moc"
