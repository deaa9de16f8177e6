#include "TestSupport.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "PatternExport.h"
#include "PatternFile.h"
#include "MainCommands.h"
#include "frmHaupt.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

QString fixture(const char* name) { return QStringLiteral(LOBARA_TEST_DATA "/nec81/") + QLatin1String(name); }

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void schreibe(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

PatternStore geladen(const QString& pfad)
{
    PatternStore s;
    if (loadMainPattern(s, pfad) != LoadError::None)
        qFatal("fixture %s not loaded", qPrintable(pfad));
    return s;
}

// Files that are larger than the limit cannot be written, as on a full disk.
class Dateigrenze {
public:
    explicit Dateigrenze(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &alt_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigrenze()
    {
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit alt_{};
    void (*signal_)(int) = nullptr;
};

}  // namespace

class tst_PatternExport : public QObject {
    Q_OBJECT
private slots:
    void line_data()
    {
        QTest::addColumn<float>("winkel");
        QTest::addColumn<float>("gewinn");
        QTest::addColumn<QByteArray>("zeile");
        QTest::newRow("positive gain") << 0.f << 2.15f << QByteArray(" 0              " " 2.15           " "\r\n");
        QTest::newRow("negative gain has no blank") << 90.f << -12.5f << QByteArray(" 90             " "-12.5           " "\r\n");
        QTest::newRow("below one has no zero") << 359.f << -0.25f << QByteArray(" 359            " "-.25            " "\r\n");
        QTest::newRow("negative angle") << -90.f << 0.5f << QByteArray("-90             " " .5             " "\r\n");
        QTest::newRow("seven digits") << 1.5f << -999.9999f << QByteArray(" 1.5            " "-999.9999       " "\r\n");
    }
    void line()
    {
        QFETCH(float, winkel);
        QFETCH(float, gewinn);
        QFETCH(QByteArray, zeile);
        QCOMPARE(QByteArray::fromStdString(plotRow(winkel, gewinn)), zeile);
    }

    void smallPatternBytes()
    {
        PatternStore s;
        s.Punkte = 2;
        s.WinkelH = {0, 1, 2};
        s.GewinnH = {2.15f, -3.5f, 7};
        s.WinkelV = {0, 90, 180};
        s.GewinnV = {-0.5f, 10, 7};
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(writePattern(s, buffer));
        QCOMPARE(buffer.data(), QByteArray(" 0               2.15           \r\n"
                                           " 1              -3.5            \r\n"
                                           " 0              -.5             \r\n"
                                           " 90              10             \r\n"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("quelle");
        QTest::addColumn<int>("zeilenJeSweep");
        QTest::newRow("half pattern") << fixture("dipole14_fs181.plt") << 181;
        QTest::newRow("half pattern listing") << fixture("dipole14_fs181.out") << 181;
        QTest::newRow("full pattern") << fixture("yagi3_14_fs361.plt") << 361;
        QTest::newRow("over ground") << fixture("yagi3_14_gnd.out") << 361;
    }
    void roundTrip()
    {
        QFETCH(QString, quelle);
        QFETCH(int, zeilenJeSweep);
        QTemporaryDir dir;
        const QString ziel = dir.filePath("muster.plt");
        const PatternStore s = geladen(quelle);
        QVERIFY(savePattern(s, ziel));

        const QList<QByteArray> zeilen = inhalt(ziel).split('\n');
        QCOMPARE(zeilen.size(), 2 * zeilenJeSweep + 1);
        QCOMPARE(zeilen.last(), QByteArray());
        for (qsizetype i = 0; i + 1 < zeilen.size(); ++i)
            QCOMPARE(zeilen[i].size(), 33);  // 32 characters and the CR

        const PatternStore zurueck = geladen(ziel);
        QCOMPARE(zurueck.Punkte, s.Punkte);
        QCOMPARE(zurueck.MaxGewinn, s.MaxGewinn);
        for (int i = 0; i <= 360; ++i) {
            QCOMPARE(zurueck.WinkelH[i], s.WinkelH[i]);
            QCOMPARE(zurueck.GewinnH[i], s.GewinnH[i]);
            QCOMPARE(zurueck.WinkelV[i], s.WinkelV[i]);
            QCOMPARE(zurueck.GewinnV[i], s.GewinnV[i]);
        }
    }

    void overGroundWritesStoredAngles()
    {
        QTemporaryDir dir;
        const QString ziel = dir.filePath("boden.plt");
        QVERIFY(savePattern(geladen(fixture("yagi3_14_gnd.plt")), ziel));
        const QList<QByteArray> zeilen = inhalt(ziel).split('\n');
        for (int k = 0; k <= 360; ++k)
            QCOMPARE(zeilen[361 + k].left(16).trimmed(), QByteArray::number(k));
    }

    void nothingToWrite_data()
    {
        QTest::addColumn<int>("punkte");
        QTest::newRow("no points") << 0;
        QTest::newRow("negative count") << -5;
    }
    void nothingToWrite()
    {
        QFETCH(int, punkte);
        QTemporaryDir dir;
        const QString ziel = dir.filePath("leer.plt");
        schreibe(ziel, "alter Inhalt\r\n");
        PatternStore s = geladen(fixture("yagi3_14_fs361.plt"));
        s.Punkte = std::int16_t(punkte);
        QVERIFY(savePattern(s, ziel));
        QVERIFY(QFileInfo::exists(ziel));
        QCOMPARE(inhalt(ziel), QByteArray());
    }

    void failingDeviceIsReported()
    {
        QBuffer zu;  // not open for writing
        QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): device not open");
        PatternStore s;
        s.Punkte = 1;
        QVERIFY(!writePattern(s, zu));
    }

    void saveCommand()
    {
        QTemporaryDir dir;
        frmHaupt w;
        MainCommands& c = w.commands();
        ScriptedDialogs* dialog = &scriptDialogs(c.dialog());
        dialog->answers << fixture("dipole14_fs181.plt");
        c.mnuDateiOeffnen_Click();
        const QString ziel = dir.filePath("ohne_endung");
        dialog->answers << ziel;
        c.mnuDateiSpeichern_Click();

        const DialogProperties p = dialog->saved.last();
        QCOMPARE(p.DialogTitle, QString("NEC81 Datei speichern als..."));
        QCOMPARE(p.Filter, QString("NEC-Datei (*.plt)|*.plt|NEC-Datei (*. )|*.|MSI/Planet-Datei (*.msi)|*.msi"));
        QCOMPARE(p.Flags, cdlOFNOverwritePrompt);
        QCOMPARE(p.CancelError, false);
        QCOMPARE(p.InitDir, QString(LOBARA_TEST_DATA "/nec81"));
        QCOMPARE(p.FileName, QString());  // the proposal would be the open file itself
        QCOMPARE(inhalt(ziel), inhalt(fixture("dipole14_fs181.plt")));

        dialog->answers << QString();
        c.mnuDateiSpeichern_Click();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"ohne_endung"});
    }

    void failedSaveKeepsWhatWasThere_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("voll");
        QTest::newRow("folder that does not exist") << "fehlt/muster.plt" << false;
        QTest::newRow("target is a folder") << "ordner" << false;
        QTest::newRow("no room for an existing file") << "alt.plt" << true;
        QTest::newRow("a full device") << "/dev/full" << false;
    }
    void failedSaveKeepsWhatWasThere()
    {
        QFETCH(QString, name);
        QFETCH(bool, voll);
        if (name.startsWith('/') && !QFileInfo::exists(name))
            QSKIP("no such device here");
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("ordner"));
        const QByteArray alt(" 0               1              \r\n");
        schreibe(dir.filePath("alt.plt"), alt);
        const QStringList vorher = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        frmHaupt w;
        MainCommands& c = w.commands();
        ScriptedDialogs* dialog = &scriptDialogs(c.dialog());
        QStringList meldungen;
        const MessageHandler altHandler = setMessageHandler([&](const QString& t) { meldungen << t; });
        dialog->answers << fixture("yagi3_14_fs361.plt");
        c.mnuDateiOeffnen_Click();
        const QString ziel = QDir(dir.path()).filePath(name);
        dialog->answers << ziel;
        {
            std::optional<Dateigrenze> grenze;
            if (voll)
                grenze.emplace(alt.size() * 4);
            c.mnuDateiSpeichern_Click();
        }
        setMessageHandler(altHandler);

        QCOMPARE(meldungen, QStringList{"Datei " + ziel + " kann nicht geschrieben werden."});
        QCOMPARE(inhalt(dir.filePath("alt.plt")), alt);
        QVERIFY(QFileInfo(dir.filePath("ordner")).isDir());
        if (QFileInfo(name).isAbsolute())
            QVERIFY(QFileInfo(ziel).exists() && !QFileInfo(ziel).isFile());  // still the device
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), vorher);
    }
};

QTEST_MAIN(tst_PatternExport)
#include "tst_patternexport.moc"
