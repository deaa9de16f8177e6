// "lobara --help" and "lobara --version": a text on standard output, exit
// code 0, and no window, so no display is needed.
#include "UsageText.h"

#include <QProcess>
#include <QtTest>

// The first test runs the built program as a child process; the second calls usageTextFor()
// directly, since those command lines would not end by printing a text.
class TestUsage : public QObject {
    Q_OBJECT

private slots:
    void printsAndEndsWithoutWindow_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("says");
        QTest::newRow("help") << QStringLiteral("--help")
                              << QStringList{QStringLiteral("Strahlungsdiagramme"), QStringLiteral("-fDATEI"),
                                             QStringLiteral("lobara-render"), QStringLiteral("--version")};
        QTest::newRow("version") << QStringLiteral("--version")
                                 << QStringList{QStringLiteral("Lobara " LOBARA_VERSION)};
    }
    void printsAndEndsWithoutWindow()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, says);
        QProcess lobara;
        // A window would need a display: without one Qt's start would fail.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes too: a test run often sets it to a platform without a display, and
        // the child would inherit it and start even if it did open a window.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        lobara.setProcessEnvironment(env);
        lobara.start(QStringLiteral(LOBARA_PROGRAM), {option});
        // False after ten seconds, which is also how a program that opened a window and waited
        // would show up, and false if it could not be started.
        QVERIFY(lobara.waitForFinished(10000));
        QCOMPARE(lobara.exitStatus(), QProcess::NormalExit);
        QCOMPARE(lobara.exitCode(), 0);
        const QString out = QString::fromUtf8(lobara.readAllStandardOutput());
        for (const QString& s : says)
            QVERIFY2(out.contains(s), qPrintable(out));
        // Warnings count as failure too, so nothing may be written beside the text.
        QCOMPARE(lobara.readAllStandardError(), QByteArray());
    }

    void otherCommandLinesStillNameTheStartFile_data()
    {
        QTest::addColumn<QString>("commandLine");
        // Near misses of the two options: other case, a trailing space, an extra letter, both at
        // once. The match is against the whole command line, not a part of it.
        for (const char* c : {"", "-h", "-fhelp", "-f--help", "--help ", "--helpx", "-v", "--Version", "--version --help"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void otherCommandLinesStillNameTheStartFile()
    {
        QFETCH(QString, commandLine);
        QVERIFY(!usageTextFor(commandLine));
    }
};

QTEST_GUILESS_MAIN(TestUsage)
#include "tst_usage.moc"
