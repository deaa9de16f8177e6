// lobara-render over a batch as an optimiser's script runs it: on many
// threads it gives what one thread gives, byte for byte and in the order of
// the files; the files come from a list of any length; figures stream out in
// whole lines; progress shows on a terminal and when asked for only.
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run render(const QStringList& arguments, const QByteArray& input = {}, const QString& folder = {})
{
    QProcess p;
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    p.start(QStringLiteral(LOBARA_RENDER), arguments);
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// Every file of a folder with its bytes, by name.
QMap<QString, QByteArray> filesIn(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (QDirIterator it(folder, QDir::Files); it.hasNext();) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            files.insert(it.fileName(), f.readAll());
    }
    return files;
}

// Every pattern file of the test data twice over, with same-named files from
// two folders, a missing file and one without a pattern among them.
QStringList mixedBatch(const QString& kopf)
{
    QStringList files;
    for (const char* folder : {"nec81", "nec2c", "runs"}) {
        for (QDirIterator it(testData(folder), {"*.out", "*.plt"}, QDir::Files); it.hasNext();)
            files << it.next();
    }
    files.sort();
    files << "/nicht/da.out" << kopf;
    return files + files;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

class tst_RenderBatch : public QObject {
    Q_OBJECT
private slots:
    // Captions, figures, messages, exit code and every picture's bytes as one
    // thread gives them; of two files of one name the first one's picture.
    void threadsGiveWhatOneThreadGives_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("pictures") << QStringList{"--plane", "hv"};
        QTest::newRow("every frequency, comparison")
            << QStringList{"--every-frequency", "--compare", testData("runs/yagi3_sweep_gnd.out")};
        QTest::newRow("several comparisons against the highest maximum")
            << QStringList{"--compare", testData("runs/yagi3_sweep_gnd.out"), "--compare",
                           testData("beams/dipole20_gnd10.out"), "--normalise", "common", "--plane", "hv"};
        QTest::newRow("figures as JSON and pictures") << QStringList{"--figures", "--format", "json"};
        QTest::newRow("figures alone as CSV") << QStringList{"--figures", "--format", "csv"};
        QTest::newRow("patterns as CSV") << QStringList{"--format", "csv", "--mode", "cartesian"};
    }
    void threadsGiveWhatOneThreadGives()
    {
        QFETCH(QStringList, options);
        QTemporaryDir dir;
        const QString kopf = dir.filePath("kopf.out");
        writeFile(kopf, "NEC81\r\nno table here\r\n");
        const QStringList files = mixedBatch(kopf);
        const bool draws = !options.contains("csv") || !options.contains("--figures");
        // The same folder for both, so that messages name the same pictures.
        const QString bilder = dir.filePath("bilder");
        const QStringList target = draws ? QStringList{"-o", bilder} : QStringList{};
        const Run one = render(QStringList{"-j", "1"} + options + target + files);
        const QMap<QString, QByteArray> pictures = filesIn(bilder);
        QVERIFY(QDir(bilder).removeRecursively());
        const Run many = render(QStringList{"-j", "6"} + options + target + files);

        QCOMPARE(one.exitCode, 1);
        QCOMPARE(many.exitCode, one.exitCode);
        QCOMPARE(many.err, one.err);
        QCOMPARE(many.out, one.out);
        QCOMPARE(filesIn(bilder), pictures);
        QCOMPARE(pictures.isEmpty(), !draws);
        QVERIFY(one.err.contains("ist schon für eine andere Datei gleichen Namens geschrieben") == draws);
        QVERIFY(one.err.contains("Datei /nicht/da.out nicht gefunden."));
    }

    // A batch of one file: its frequencies share the threads, and give what
    // one thread gives.
    void frequenciesOfOneFileOnThreads_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("pictures") << QStringList{"--plane", "hv"};
        QTest::newRow("comparison, figures")
            << QStringList{"--compare", testData("runs/yagi3_sweep_gnd.out"), "--figures", "--format", "csv"};
        QTest::newRow("several comparisons")
            << QStringList{"--compare", testData("runs/yagi3_sweep_gnd.out"), "--compare",
                           testData("beams/yagi3_back_gnd.out")};
    }
    void frequenciesOfOneFileOnThreads()
    {
        QFETCH(QStringList, options);
        QTemporaryDir dir;
        const QString bilder = dir.filePath("bilder");
        const QStringList args = options + QStringList{"--every-frequency", "-o", bilder + "/",
                                                       testData("sweeps/dipole_resonance_21.out")};
        const Run one = render(QStringList{"-j", "1"} + args);
        const QMap<QString, QByteArray> pictures = filesIn(bilder);
        QVERIFY(QDir(bilder).removeRecursively());
        const Run many = render(QStringList{"-j", "5"} + args);
        QCOMPARE(QString::fromUtf8(one.err), QString());
        QCOMPARE(one.exitCode, 0);
        QCOMPARE(many.exitCode, 0);
        QCOMPARE(many.err, one.err);
        QCOMPARE(many.out, one.out);
        QCOMPARE(pictures.size(), 21);
        QCOMPARE(filesIn(bilder), pictures);
    }

    void badCounts_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no threads") << QStringList{"-j", "0"} << "Ungültiger Wert 0 für -j.";
        QTest::newRow("negative") << QStringList{"--jobs", "-2"} << "Ungültiger Wert -2 für --jobs.";
        QTest::newRow("no number") << QStringList{"-jviele"} << "Ungültiger Wert viele für -j.";
        QTest::newRow("fraction") << QStringList{"--jobs=1.5"} << "Ungültiger Wert 1.5 für --jobs.";
        QTest::newRow("NUL ends without a list") << QStringList{"-0"} << "-0 gilt nur mit --files-from.";
    }
    void badCounts()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const Run r = render(arguments + QStringList{testData("runs/yagi3_sweep_gnd.out")}, {}, dir.path());
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(QString::fromUtf8(r.err), "lobara-render: " + message + "\nHilfe: lobara-render --help\n");
        QVERIFY(r.out.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // Names with spaces, a leading dash or, between NULs, a line end are files
    // as they stand, in the order of the list; the list adds to the arguments.
    void filesFromAList_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("end");
        QTest::addColumn<bool>("stdinList");
        QTest::newRow("lines from a file") << QStringList{} << QByteArray("\n") << false;
        QTest::newRow("NUL-ended on stdin") << QStringList{"-0"} << QByteArray("\0", 1) << true;
    }
    void filesFromAList()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, end);
        QFETCH(bool, stdinList);
        QTemporaryDir dir;
        QFile source(testData("runs/dipole_azimuth_only.out"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();
        QStringList names = {"b lauf.out", "-x.out", "ä.out"};
        if (end.at(0) == '\0')
            names << "zwei\nzeilen.out";
        QByteArray list;
        for (const QString& n : names) {
            writeFile(dir.filePath(n), bytes);
            list += dir.filePath(n).toUtf8() + end + end;  // an empty name between: passed over
        }
        const QString listFile = dir.filePath("liste");
        writeFile(listFile, list);
        const QString first = testData("runs/yagi3_sweep_gnd.out");
        const Run r = render(options + QStringList{"--figures", "--format", "json", "--files-from",
                                                   stdinList ? "-" : listFile, first},
                             stdinList ? list : QByteArray());
        QCOMPARE(QString::fromUtf8(r.err), QString());
        QCOMPARE(r.exitCode, 0);
        QStringList expected = {first, first, first};  // three frequencies
        for (const QString& n : names)
            expected << dir.filePath(n);
        QStringList got;
        for (const QVariant& record : QJsonDocument::fromJson(r.out).toVariant().toList())
            got << record.toMap().value("file").toString();
        QCOMPARE(got, expected);
    }

    // Two lists: the files of both, in the order of the options; none passed over.
    void everyListRead()
    {
        QTemporaryDir dir;
        const QStringList names = {testData("runs/yagi3_sweep_gnd_2fr.out"), testData("runs/dipole_azimuth_only.out")};
        for (int k = 0; k < 2; ++k)
            writeFile(dir.filePath(QString::number(k)), names[k].toUtf8() + "\n");
        const Run r = render({"--figures", "--format", "json", "--files-from", dir.filePath("0"), "--files-from",
                              dir.filePath("1")});
        QCOMPARE(QString::fromUtf8(r.err), QString());
        QCOMPARE(r.exitCode, 0);
        QStringList got;
        for (const QVariant& record : QJsonDocument::fromJson(r.out).toVariant().toList())
            got << record.toMap().value("file").toString();
        got.removeDuplicates();
        QCOMPARE(got, names);
    }

    void unreadableListDrawsNothing_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "/nicht/da.txt" << "Dateiliste /nicht/da.txt nicht gefunden.";
        QTest::newRow("a folder") << "." << "Dateiliste . kann nicht gelesen werden.";
        QTest::newRow("endless, no line end")
            << "/dev/zero" << "Dateiliste /dev/zero enthält einen Namen über 4096 Bytes.";
    }
    void unreadableListDrawsNothing()
    {
        QFETCH(QString, list);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const Run r = render({"--files-from", list, "-o", dir.filePath("bilder"), testData("runs/yagi3_sweep_gnd.out")},
                             {}, dir.path());
        QCOMPARE(QString::fromUtf8(r.err), message + "\n");
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath("bilder")));
    }

    // Records go out as each file is done: a run cut off in the middle has
    // printed some of them, each a whole line that JSON reads on its own.
    void cutOffFiguresLeaveWholeLines()
    {
        const QStringList files(3000, testData("runs/yagi3_sweep_gnd.out"));
        QProcess p;
        p.start(QStringLiteral(LOBARA_RENDER), QStringList{"-j", "2", "--figures", "--format", "json"} + files);
        QByteArray out;
        while (out.count('\n') < 3 && p.waitForReadyRead(10000))
            out += p.readAllStandardOutput();
        p.kill();
        p.waitForFinished();
        out += p.readAllStandardOutput();
        QVERIFY(out.startsWith("[\n"));
        QVERIFY(out.endsWith('\n'));
        const QList<QByteArray> lines = out.split('\n').mid(1, out.count('\n') - 1);
        QVERIFY2(lines.size() < 3 * files.size(), "the run ended before it was cut off");
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines[i].startsWith(i == 0 ? "  {" : ", {"), lines[i].constData());
            QVERIFY2(QJsonDocument::fromJson(lines[i].mid(2)).isObject(), lines[i].constData());
        }
    }

    // A system that gives fewer threads than asked for, or none at all: each
    // thread's stack, as big as the stack limit, past what the process may
    // map. The threads there are, or the calling thread alone, do the work.
    void fewerThreadsThanAsked_data()
    {
        QTest::addColumn<QString>("stackKiB");
        QTest::newRow("none") << "4000000";
        QTest::newRow("a few") << "400000";
    }
    void fewerThreadsThanAsked()
    {
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
        QSKIP("the sanitizer's shadow memory needs more than a bounded address space");
#endif
        QFETCH(QString, stackKiB);
        const QStringList args = QStringList{"--figures", "--format", "csv"}
                                 + QStringList(60, testData("runs/yagi3_sweep_gnd.out"));
        const Run one = render(QStringList{"-j", "1"} + args);
        QProcess p;
        p.start("/bin/sh", QStringList{"-c", "ulimit -v 3000000 && ulimit -s " + stackKiB + " && exec \"$0\" \"$@\"",
                                       LOBARA_RENDER, "-j", "50"}
                               + args);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardOutput(), one.out);
    }

    // Standard output on a full disk: what could not be printed is said, and
    // the exit code tells, as for a picture that cannot be written.
    void fullStandardOutput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("caption lines") << QStringList{"-o", "bilder"};
        QTest::newRow("figures, many threads") << QStringList{"-j", "3", "--figures", "--format", "csv"};
        QTest::newRow("tables") << QStringList{"--list"};
        QTest::newRow("help") << QStringList{"--help"};
    }
    void fullStandardOutput()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
        p.start(QStringLiteral(LOBARA_RENDER),
                arguments + QStringList{testData("runs/yagi3_sweep_gnd.out"), testData("runs/dipole_azimuth_only.out"),
                                        testData("runs/yagi3_sweep_gnd_2fr.out")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), "Die Standardausgabe kann nicht geschrieben werden.\n");
        QCOMPARE(p.exitCode(), 1);
    }

    void progressWhenAsked()
    {
        QTemporaryDir dir;
        const QStringList files(3, testData("runs/yagi3_sweep_gnd.out"));
        const Run r = render(QStringList{"--progress", "--figures"} + files);
        QCOMPARE(r.exitCode, 0);
        const QStringList lines = QString::fromUtf8(r.err).split('\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        // Not a terminal: whole lines, no cursor movement; the last one says all is done.
        const QRegularExpression shape(R"(^\d von 3 Dateien, \d+\.\d Dateien/s, noch (\d+:\d\d|-)$)");
        for (const QString& line : lines)
            QVERIFY2(shape.match(line).hasMatch(), qPrintable(line));
        QVERIFY(lines.last().startsWith("3 von 3 Dateien"));
    }

    // On a terminal the line shows without being asked for, is drawn anew in
    // place and is gone at the end.
    void progressOnATerminal()
    {
        QTemporaryDir dir;
        const QString command = QStringLiteral("'%1' -o '%2' %3 > /dev/null")
                                    .arg(LOBARA_RENDER, dir.filePath("bilder"),
                                         QStringList(20, testData("runs/yagi3_sweep_gnd.out")).join(' '));
        QProcess script;
        script.start("script", {"-qec", command, "/dev/null"});
        QVERIFY(script.waitForFinished(60000));
        const QByteArray shown = script.readAllStandardOutput();
        QCOMPARE(script.exitCode(), 1);  // twenty files of one name
        QVERIFY2(shown.contains("\r\033[K1 von 20 Dateien, "), shown.constData());
        QVERIFY(shown.contains("ist schon für eine andere Datei gleichen Namens geschrieben."));
        QVERIFY(shown.endsWith("\r\033[K"));
    }

    // On a terminal narrower than the line, the line is cut to the width: one
    // that wraps is not taken back by the carriage return and fills the screen.
    void progressFitsANarrowTerminal()
    {
        QTemporaryDir dir;
        const QString command = QStringLiteral("stty cols 24 && '%1' --figures %2 > /dev/null")
                                    .arg(LOBARA_RENDER, QStringList(20, testData("runs/yagi3_sweep_gnd.out")).join(' '));
        QProcess script;
        script.start("script", {"-qec", command, "/dev/null"});
        QVERIFY(script.waitForFinished(60000));
        QCOMPARE(script.exitCode(), 0);
        const QList<QByteArray> shown = script.readAllStandardOutput().split('\r');
        QVERIFY(shown.size() > 2);
        for (const QByteArray& line : shown)
            QVERIFY2(QString::fromUtf8(line.mid(line.startsWith("\033[K") ? 3 : 0)).size() < 24, line.constData());
        QVERIFY(std::any_of(shown.begin(), shown.end(),
                            [](const QByteArray& line) { return line.startsWith("\033[K1 von 20 Datei"); }));
    }
};

QTEST_MAIN(tst_RenderBatch)
#include "tst_renderbatch.moc"
