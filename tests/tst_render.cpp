// lobara-render as a script uses it: its pictures are the window's own
// snapshots, pixel for pixel; its caption lines are the window's captions; its
// errors carry the window's messages and the exit code tells.
#include "Canvas.h"
#include "CanvasLabel.h"
#include "CommandByName.h"
#include "TestSupport.h"
#include "MainCommands.h"
#include "frmHaupt.h"

#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// The defaults double as the result of a run that never finished. Exit code -1 also stands for a
// crash, so a check against 0, 1 or 2 fails in both cases.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the built program as its own process and blocks until it ends. Only standard error is
// trimmed; standard output comes back untouched, because the tests check its trailing tabs and
// newlines, where an empty last column shows.
Run render(const QStringList& arguments, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(LOBARA_RENDER), arguments);
    // False after 30 seconds, but also when the program could not be started at all. Both give the
    // empty Run with exit code -1, and the QProcess destructor ends a child that is still running.
    if (!p.waitForFinished(30000))
        return {};
    // Standard error holds the program's own messages only, every line checked.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError()).trimmed()};
}

// Both sides of a picture comparison go through the same pixel format, since QImage takes pictures
// of different formats as unequal even if they look the same.
QImage picture(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }

// What a user sees who opens the file and then picks plane, mode and the
// comparison, in a fresh window.
struct Shown {
    QImage image;
    // In the column order of the program's caption line, so that joining them with tabs gives the
    // expected text.
    QStringList captions;
};

// Repeats by clicks what the options ask of the program. plane and mode are member function
// pointers called on the window's commands; an empty compare or label means that the step is left
// out, as the option is left out of the arguments.
Shown inWindow(const QString& file, Command plane, Command mode, bool dBi,
               const QString& compare, const QString& label)
{
    frmHaupt w;
    MainCommands& c = w.commands();
    // File dialogs are answered from a list instead of by a user. Each file name has to be queued
    // before the click that asks for it.
    ScriptedDialogs& dialogs = scriptDialogs(c.dialog());
    (c.*(dBi ? &MainCommands::mnudBi_Click : &MainCommands::mnudBD_Click))();
    if (!label.isEmpty()) {
        c.labels().Label_Beschriftung->setCaption(label);
        c.mnuSichtbar_Click();
    }
    dialogs.answers << file;
    c.mnuDateiOeffnen_Click();
    (c.*plane)();
    (c.*mode)();
    const DiagramLabels& l = c.labels();
    // The file name as passed comes first, then the four captions of the main pattern. With a
    // comparison two more follow at the end, which makes seven columns instead of five. They are
    // read after plane and mode are set, so that they belong to the picture taken below.
    QStringList captions = {file, l.LabelDatei->text(), l.LabelGewinn->text(), l.Label_3DB_H->text(),
                            l.Label_3dB_V->text()};
    if (!compare.isEmpty()) {
        dialogs.answers << compare;
        c.mnuDateiVergleichen_Click();
        captions << l.LabelDateiVergleich->text() << l.LabelGewinnvergleich->text();
    }
    // Taken last, when the comparison file, if there is one, is already loaded. The window dies
    // with this function, so image and texts are handed out by value.
    return {c.canvas().snapshot().convertToFormat(QImage::Format_RGB32), captions};
}

}  // namespace

class tst_Render : public QObject {
    Q_OBJECT
private slots:
    // Each row states the same wish twice: as options for the program, and as command names, unit,
    // comparison and label for the window. A change to one half needs the matching change in the
    // other.
    void drawsWhatTheWindowShows_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("plane");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("dBi");
        QTest::addColumn<QString>("compare");
        QTest::addColumn<QString>("label");
        const QString yagi = testData("nec81/yagi3_14_fs361.out");
        const QString dipol = testData("nec81/dipole14_fs181.plt");
        // No options at all, while the window is set to horizontal plane, mnuPolar_z and dBd by
        // explicit commands. This row therefore fixes the program's defaults.
        QTest::newRow("defaults") << yagi << QStringList() << "mnuHorizontal" << "mnuPolar_z" << false << ""
                                  << "";
        QTest::newRow("offset, both planes, dBi, comparison")
            << yagi << QStringList{"--mode", "polar-offset", "--plane", "hv", "--unit", "dbi", "--compare", dipol}
            << "mnuHV" << "mnuPolar_v" << true << dipol << "";
        // Writes mode and plane as --name=value, where the row before puts the value in an
        // argument of its own, so both spellings are covered.
        QTest::newRow("cartesian, vertical, label")
            << testData("nec81/yagi3_14_gnd.out")
            << QStringList{"--mode=cartesian", "--plane=v", "--label", "Variante 2"} << "mnuvertikal"
            << "mnuKartesisch" << false << "" << "Variante 2";
    }
    void drawsWhatTheWindowShows()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, options);
        QFETCH(QString, plane);
        QFETCH(QString, mode);
        QFETCH(bool, dBi);
        QFETCH(QString, compare);
        QFETCH(QString, label);
        QTemporaryDir dir;
        const QString png = dir.filePath("bild.png");
        // The options go in front, then the output picture, then the one pattern file. The
        // messages are compared before the exit code, so a failing run shows what it said.
        const Run r = render(options + QStringList{"-o", png, file});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.exitCode, 0);

        const Shown shown = inWindow(file, commandNamed(plane), commandNamed(mode), dBi, compare, label);
        QCOMPARE(picture(png), shown.image);
        // The frequency is the last column and is empty here. For the defaults row that means five
        // captions with four tabs between them, a fifth tab, nothing, and the newline.
        QCOMPARE(r.out, shown.captions.join('\t') + "\t\n");  // a NEC81 file names no frequency
    }

    // --scale and --bearing draw what the window's "Skala" and "Winkel" items draw.
    void scalesAndBearingsAsInTheWindow_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("arrl, compass") << QStringList{"--scale", "arrl", "--bearing", "compass"}
                                       << QStringList{"mnuSkalaArrl", "mnuKompass"};
        QTest::newRow("linear power, offset") << QStringList{"--scale", "linear-power", "--mode", "polar-offset"}
                                              << QStringList{"mnuSkalaLeistung", "mnuPolar_v"};
        QTest::newRow("log 40, cartesian H + V")
            << QStringList{"--scale", "log:40", "--mode", "cartesian", "--plane", "hv"}
            << QStringList{"mnuSkalaLog40", "mnuHV", "mnuKartesisch"};
        QTest::newRow("linear field, compass, both planes")
            << QStringList{"--scale", "linear-field", "--bearing", "compass", "--plane", "hv"}
            << QStringList{"mnuSkalaFeld", "mnuKompass", "mnuHV"};
        QTest::newRow("compass, x north") << QStringList{"--bearing", "compass", "--north", "x"}
                                          << QStringList{"mnuNordenX", "mnuKompass"};
        QTest::newRow("compass, x north, cartesian")
            << QStringList{"--bearing", "compass", "--north", "x", "--mode", "cartesian"}
            << QStringList{"mnuNordenX", "mnuKompass", "mnuKartesisch"};
        QTest::newRow("compass, cartesian H + V")
            << QStringList{"--bearing", "compass", "--mode", "cartesian", "--plane", "hv"}
            << QStringList{"mnuKompass", "mnuHV", "mnuKartesisch"};
    }
    void scalesAndBearingsAsInTheWindow()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, items);
        const QString file = testData("scales/known_levels.plt");
        QTemporaryDir dir;
        const QString png = dir.filePath("bild.png");
        const Run r = render(options + QStringList{"-o", png, file});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.exitCode, 0);

        frmHaupt w;
        scriptDialogs(w.commands().dialog()).answers << file;
        w.commands().mnuDateiOeffnen_Click();
        for (const QString& item : items)
            runItem(w, item.toUtf8().constData());
        QCOMPARE(picture(png), w.commands().canvas().snapshot().convertToFormat(QImage::Format_RGB32));
    }

    void batchPicturesMatchSingleOnes()
    {
        // The dipole has no V beamwidth: a reused window must not keep the yagi's.
        QTemporaryDir dir;
        const QStringList files = {testData("nec81/yagi3_14_fs361.out"), testData("nec81/dipole14_fs181.out")};
        // With two input files, -o names a folder, and each picture in it is called after its
        // input with .png added. The single runs below name the picture file itself and overwrite
        // it on every round.
        const Run batch = render({"-o", dir.filePath("alle"), files[0], files[1]});
        QCOMPARE(batch.exitCode, 0);
        QCOMPARE(batch.out.count('\n'), 2);
        for (const QString& f : files) {
            const QString single = dir.filePath("einzeln.png");
            QCOMPARE(render({"-o", single, f}).exitCode, 0);
            QCOMPARE(picture(dir.filePath("alle/" + QFileInfo(f).fileName() + ".png")), picture(single));
        }
        // The two tabs in a row before the last one's newline enclose an empty V beamwidth
        // caption; the empty frequency follows. A value left over from the yagi would stand
        // between them.
        QVERIFY(batch.out.endsWith("\t Datei = dipole14_fs181.out\tGewinn = -.1 dBd \t H-Diagramm -3dB =  78°\t\t\n"));
    }

    void needsNoDisplay()
    {
        // The rest of the environment is kept. QT_QPA_PLATFORM has to go as well as the display
        // variables, because a test run that sets it would pass the choice of platform on to the
        // child and hide what the program does by itself.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        QTemporaryDir dir;
        const Run r = render({"-o", dir.filePath("x.png"), testData("nec81/yagi3_14_fs361.plt")}, env);
        QCOMPARE(r.exitCode, 0);
        QVERIFY(!QImage(dir.filePath("x.png")).isNull());
    }

    // As cron, ssh commands and batch systems start it: no runtime folder
    // named, or one named that Qt would not take (missing, open to others, a
    // file, someone else's); none of Qt's notes on stderr. A fallback folder
    // that others may enter, and the folder named, are left as they are.
    void quietWithoutRuntimeFolder_data()
    {
        // openFallback says whether the fallback folder already exists, readable by others, before
        // the run. named is a name inside the temporary folder for XDG_RUNTIME_DIR; a null string
        // leaves that variable unset.
        QTest::addColumn<bool>("openFallback");
        QTest::addColumn<QString>("named");
        QTest::newRow("fallback made") << false << QString();
        QTest::newRow("fallback open to others") << true << QString();
        QTest::newRow("named folder missing") << false << "nicht/da";
        QTest::newRow("named folder open to others") << false << "offen";
        QTest::newRow("named a file") << false << "datei";
        QTest::newRow("named someone else's") << false << "fremd";
    }
    void quietWithoutRuntimeFolder()
    {
        QFETCH(bool, openFallback);
        QFETCH(QString, named);
        QTemporaryDir temp;
        // Without a usable runtime folder Qt turns to one called runtime- and the user name in the
        // temporary folder. TMPDIR is set to temp below, so it lands where the test can inspect it
        // and where it is removed afterwards.
        const QString fallback = temp.filePath("runtime-" + qEnvironmentVariable("USER", "root"));
        if (openFallback) {
            QVERIFY(QDir().mkdir(fallback));
            // Set explicitly because the mode that mkdir gives depends on the umask. This is 0705:
            // everything for the owner, read and enter for others.
            QVERIFY(QFile::setPermissions(fallback, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                        | QFile::ReadOther | QFile::ExeOther));
        }
        const QString folder = named.isEmpty() ? QString() : temp.filePath(named);
        if (named == "offen" || named == "fremd") {
            QVERIFY(QDir().mkdir(folder));
            // "offen" gets 0705 and "fremd" 0700, so the second differs from an acceptable folder
            // in its owner alone.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | (named == "offen" ? QFile::ReadOther | QFile::ExeOther
                                                                          : QFile::Permissions())));
        }
        // The chown is tried for "fremd" only. It needs root, so for other users this one row is
        // skipped and the remaining rows still run.
        if (named == "fremd" && ::chown(QFile::encodeName(folder).constData(), 65534, 65534) != 0)
            QSKIP("only root can give a folder to someone else");
        if (named == "datei")
            QVERIFY(QFile(folder).open(QIODevice::WriteOnly));
        const QFileInfo before(folder);
        // Starts out empty instead of as a copy of the system environment. The child sees PATH,
        // TMPDIR, USER and perhaps XDG_RUNTIME_DIR, and nothing else, neither a display nor a
        // platform setting.
        QProcessEnvironment env;
        env.insert("PATH", qEnvironmentVariable("PATH"));
        env.insert("TMPDIR", temp.path());
        env.insert("USER", qEnvironmentVariable("USER", "root"));
        if (!folder.isEmpty())
            env.insert("XDG_RUNTIME_DIR", folder);
        // Once drawing a picture and once printing figures, since both ways must stay quiet. The
        // second run finds the temporary folder as the first one left it.
        for (const QStringList& args : {QStringList{"-o", temp.filePath("b.pdf"), testData("nec81/yagi3_14_gnd.out")},
                                        QStringList{"--figures", testData("runs/yagi3_sweep_gnd.out")}}) {
            const Run r = render(args, env);
            QCOMPARE(r.err, QString());
            QCOMPARE(r.exitCode, 0);
        }
        // A folder that was open must still be open. In the other rows the bit must be unset,
        // which also holds when there is no fallback folder, as a missing file has no permissions.
        QCOMPARE(QFileInfo(fallback).permissions() & QFile::ReadOther, openFallback ? QFile::ReadOther : 0);
        const QFileInfo after(folder);
        QCOMPARE(after.exists(), before.exists());
        QCOMPARE(after.permissions(), before.permissions());
        QCOMPARE(after.ownerId(), before.ownerId());
    }

    void formatsByEnding()
    {
        QTemporaryDir dir;
        const QString file = testData("nec81/yagi3_14_fs361.out");
        for (const char* name : {"b.png", "b.pdf", "b.svg"})
            QCOMPARE(render({"-o", dir.filePath(name), file}).exitCode, 0);
        QFile pdf(dir.filePath("b.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        // Shapes and text, no picture of pixels (their match with the PNG: check_vector_pictures.py).
        QFile svg(dir.filePath("b.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray text = svg.readAll();
        QVERIFY(text.startsWith("<?xml"));
        QVERIFY(!text.contains("<image"));
        QVERIFY(text.contains("<polyline"));
        QVERIFY(text.contains("Datei = yagi3_14_fs361.out</text>"));
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("pictures");
        const QString gut = testData("nec81/yagi3_14_fs361.out");
        QTest::newRow("missing file, the others still drawn")
            << QStringList{"/nicht/da.out", gut} << "Datei /nicht/da.out nicht gefunden." << 1 << 1;
        QTest::newRow("no usable pattern") << QStringList{"kopf.out"}
                                           << "Datei kopf.out ist keine Ausgabe eines Programms, die Lobara liest. Lobara liest die "
                                              "Listen von nec2c, nec2++ (auch -c), NEC-2D (nec2dxs), NEC-4, NEC-5, "
                                              "MININEC und pymininec, deren Plotdateien, NEC81- und MSI/Planet-Dateien." << 1
                                           << 0;
        QTest::newRow("single directions: no picture, a message of its own")
            << QStringList{testData("sweeps/dipole_forward_11.out"), gut}
            << "Datei " + testData("sweeps/dipole_forward_11.out")
                   + " enthält nur einzelne Richtungen, keinen Schnitt; Frequenzgang und Kennzahlen geben --sweep "
                     "und --figures."
            << 1 << 1;
        QTest::newRow("missing comparison file, the file still drawn")
            << QStringList{"--compare", "/nicht/da.plt", gut} << "Datei /nicht/da.plt nicht gefunden." << 1 << 1;
        QTest::newRow("unwritable picture") << QStringList{"-o", "/proc/lobara.png", gut}
                                            << "Datei /proc/lobara.png kann nicht geschrieben werden." << 1 << 0;
        QTest::newRow("unknown picture format") << QStringList{"-o", "bild.bmp", gut}
                                                << "Unbekanntes Bildformat: bild.bmp (möglich sind .png, .pdf, .svg, .csv und .msi)."
                                                << 2 << 0;
        QTest::newRow("frequency response as MSI") << QStringList{"--sweep", "-o", "gang.msi", gut}
                                                   << "Der Frequenzgang (--sweep) wird als .png, .pdf, .svg, .csv oder "
                                                      ".s1p geschrieben, nicht als .msi."
                                                   << 2 << 0;
        QTest::newRow("unknown option") << QStringList{"--farbe", "rot", gut}
                                        << "lobara-render: Unbekannte Option --farbe.\nHilfe: lobara-render --help" << 2
                                        << 0;
        QTest::newRow("bad value") << QStringList{"--plane", "x", gut}
                                   << "lobara-render: Ungültiger Wert x für --plane.\nHilfe: lobara-render --help" << 2
                                   << 0;
        QTest::newRow("bad frequency") << QStringList{"--frequency", "14,2", gut}
                                       << "lobara-render: Ungültiger Wert 14,2 für --frequency.\nHilfe: lobara-render --help"
                                       << 2 << 0;
        QTest::newRow("elevation beyond the zenith") << QStringList{"--elevation", "95", gut}
                                                    << "lobara-render: Ungültiger Wert 95 für --elevation.\nHilfe: lobara-render --help"
                                                    << 2 << 0;
        QTest::newRow("azimuth that is no number") << QStringList{"--azimuth", "nan", gut}
                                                  << "lobara-render: Ungültiger Wert nan für --azimuth.\nHilfe: lobara-render --help"
                                                  << 2 << 0;
        const QString skala = "lobara-render: Ungültiger Wert %1 für --scale: möglich sind dB, arrl, linear-power, "
                              "linear-field und log:N mit N von 5 bis 100 dB.\nHilfe: lobara-render --help";
        QTest::newRow("unknown scale") << QStringList{"--scale", "dbi", gut} << skala.arg("dbi") << 2 << 0;
        QTest::newRow("log range below 5") << QStringList{"--scale", "log:4", gut} << skala.arg("log:4") << 2 << 0;
        QTest::newRow("log range above 100") << QStringList{"--scale=log:101", gut} << skala.arg("log:101") << 2 << 0;
        QTest::newRow("log without its range") << QStringList{"--scale", "log", gut} << skala.arg("log") << 2 << 0;
        QTest::newRow("unknown bearing") << QStringList{"--bearing", "north", gut}
                                         << "lobara-render: Ungültiger Wert north für --bearing.\nHilfe: lobara-render --help"
                                         << 2 << 0;
        QTest::newRow("north along z") << QStringList{"--north", "z", gut}
                                       << "lobara-render: Ungültiger Wert z für --north.\nHilfe: lobara-render --help"
                                       << 2 << 0;
        const QString bezug = "lobara-render: --normalise gilt nur mit --compare: es bezieht die Pegel mehrerer Muster "
                              "auf das eigene oder das höchste Maximum.\nHilfe: lobara-render --help";
        QTest::newRow("normalise without a comparison") << QStringList{"--normalise", "common", gut} << bezug << 2 << 0;
        QTest::newRow("normalise own without a comparison") << QStringList{"--normalise=own", gut} << bezug << 2 << 0;
        QTest::newRow("normalise beside runs together")
            << QStringList{"--sweep", "--together", "--normalise", "common", gut, gut} << bezug << 2 << 0;
        QTest::newRow("one frequency and every frequency")
            << QStringList{"--frequency", "14.2", "--every-frequency", gut}
            << "lobara-render: --frequency und --every-frequency schließen einander aus.\nHilfe: lobara-render --help"
            << 2 << 0;
        QTest::newRow("figures of a missing file, the others printed and drawn")
            << QStringList{"--figures", "/nicht/da.out", gut} << "Datei /nicht/da.out nicht gefunden." << 1 << 1;
        QTest::newRow("figures format without --figures")
            << QStringList{"--format", "json", gut}
            << "lobara-render: Ungültiger Wert json für --format.\nHilfe: lobara-render --help" << 2 << 0;
        QTest::newRow("picture format with --figures")
            << QStringList{"--figures", "--format", "pdf", gut}
            << "lobara-render: Ungültiger Wert pdf für --format.\nHilfe: lobara-render --help" << 2 << 0;
        QTest::newRow("option given twice: the last value counts")
            << QStringList{"--format", "pdf", "--format", "png", gut} << "" << 0 << 1;
        QTest::newRow("option given twice: the bad value is named")
            << QStringList{"--plane", "x", "--plane", "h", gut}
            << "lobara-render: Ungültiger Wert x für --plane.\nHilfe: lobara-render --help" << 2 << 0;
        QTest::newRow("missing value") << QStringList{gut, "--label"}
                                       << "lobara-render: Option --label braucht einen Wert.\nHilfe: lobara-render --help"
                                       << 2 << 0;
        QTest::newRow("unknown option with a value")
            << QStringList{"--farbe=rot", gut}
            << "lobara-render: Unbekannte Option --farbe=rot.\nHilfe: lobara-render --help" << 2 << 0;
        QTest::newRow("switch with a value") << QStringList{"--list=ja", gut}
                                             << "lobara-render: Unbekannte Option --list=ja.\nHilfe: lobara-render --help"
                                             << 2 << 0;
        QTest::newRow("file named -x before --") << QStringList{"-x", gut}
                                                 << "lobara-render: Unbekannte Option -x.\nHilfe: lobara-render --help"
                                                 << 2 << 0;
        QTest::newRow("after --, file names only")
            << QStringList{"--", "-x", "--farbe", gut} << "Datei -x nicht gefunden.\nDatei --farbe nicht gefunden." << 1
            << 1;
        QTest::newRow("- is a file name") << QStringList{"-", gut} << "Datei - nicht gefunden." << 1 << 1;
        QTest::newRow("value that looks like an option") << QStringList{"--label", "-x", gut} << "" << 0 << 1;
        const QString lauf = testData("sweeps/dipole_resonance_21.out");
        const QString z0 = "lobara-render: Ungültiger Wert %1 für --z0: die Leitungsimpedanz ist eine Zahl von 0.01 bis "
                           "1000000 Ohm, etwa 50 oder 75.\nHilfe: lobara-render --help";
        QTest::newRow("Z0 zero") << QStringList{"--sweep", "--z0", "0", lauf} << z0.arg("0") << 2 << 0;
        QTest::newRow("Z0 negative") << QStringList{"--sweep", "--z0=-50", lauf} << z0.arg("-50") << 2 << 0;
        QTest::newRow("Z0 not a number") << QStringList{"--figures", "--z0", "50Ohm", "-o", "bild.png", lauf}
                                         << z0.arg("50Ohm") << 2 << 0;
        QTest::newRow("Z0 infinite") << QStringList{"--sweep", "--z0", "inf", lauf} << z0.arg("inf") << 2 << 0;
        // Written with two decimals, they would read "Z0 0.00" and a number of hundreds of digits.
        QTest::newRow("Z0 that reads as 0") << QStringList{"--figures", "--z0", "0.004", lauf} << z0.arg("0.004") << 2 << 0;
        QTest::newRow("Z0 past a line's") << QStringList{"--sweep", "--z0", "1e300", lauf} << z0.arg("1e300") << 2 << 0;
        QTest::newRow("sweep and figures")
            << QStringList{"--sweep", "--figures", lauf}
            << "lobara-render: --sweep und --figures schließen einander aus.\nHilfe: lobara-render --help" << 2 << 0;
        QTest::newRow("sweep and every frequency")
            << QStringList{"--every-frequency", "--sweep", lauf}
            << "lobara-render: --sweep und --every-frequency schließen einander aus.\nHilfe: lobara-render --help" << 2
            << 0;
        QTest::newRow("measured without --sweep")
            << QStringList{"--measured", "mess.s1p", lauf}
            << "lobara-render: --measured gilt nur mit --sweep.\nHilfe: lobara-render --help" << 2 << 0;
        QTest::newRow("chart without --sweep") << QStringList{"--chart", "smith", lauf}
                                               << "lobara-render: --chart gilt nur mit --sweep.\nHilfe: lobara-render --help"
                                               << 2 << 0;
        QTest::newRow("a chart of no kind") << QStringList{"--sweep", "--chart", "polar", lauf}
                                            << "lobara-render: Ungültiger Wert polar für --chart.\nHilfe: lobara-render --help"
                                            << 2 << 0;
        QTest::newRow("sweep format of no kind")
            << QStringList{"--sweep", "--format", "xml", lauf}
            << "lobara-render: Ungültiger Wert xml für --format.\nHilfe: lobara-render --help" << 2 << 0;
        QTest::newRow("a missing measurement: nothing written")
            << QStringList{"--sweep", "--measured", "/nicht/da.s1p", lauf} << "Datei /nicht/da.s1p nicht gefunden." << 1
            << 0;
        QTest::newRow("sweep of a missing file, the others written")
            << QStringList{"--sweep", "/nicht/da.out", lauf} << "Datei /nicht/da.out nicht gefunden." << 1 << 1;
        QTest::newRow("no file") << QStringList{"--mode", "cartesian"}
                                 << "lobara-render: Keine Musterdatei angegeben.\nHilfe: lobara-render --help" << 2
                                 << 0;
    }
    void errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QFETCH(int, exitCode);
        QFETCH(int, pictures);
        QTemporaryDir dir;
        QFile kopf(dir.filePath("kopf.out"));  // a listing without a pattern table
        QVERIFY(kopf.open(QIODevice::WriteOnly));
        kopf.write("NEC81\r\nno table here\r\n");
        kopf.close();
        QStringList args = arguments;
        args.replaceInStrings(QRegularExpression("^kopf.out$"), kopf.fileName());
        message.replace("kopf.out", kopf.fileName());
        if (!args.contains("-o"))
            args = QStringList{"-o", dir.path()} + args;
        else
            args[args.indexOf("-o") + 1].replace(QRegularExpression("^bild"), dir.filePath("bild"));
        const Run r = render(args);
        QCOMPARE(r.err, QString(message).replace("bild.bmp", dir.filePath("bild.bmp")));
        QCOMPARE(r.exitCode, exitCode);
        QCOMPARE(QDir(dir.path()).entryList({"*.png"}, QDir::Files).size(), pictures);
        // A frequency response prints no caption line.
        QCOMPARE(r.out.count('\n'), args.contains("--sweep") ? 0 : pictures);
    }

    // One picture per frequency, named after it, each the picture --frequency
    // draws of that frequency alone; the line of each ends with its frequency.
    void everyFrequency()
    {
        QTemporaryDir dir;
        const QString lauf = testData("runs/yagi3_sweep_gnd.out");
        // The slash at the end of alle/ marks a folder, although there is only one input file.
        const Run r = render({"--plane", "hv", "--every-frequency", "-o", dir.filePath("alle/"), lauf});
        QCOMPARE(r.exitCode, 0);
        const QStringList zeilen = r.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), 3);
        // The frequency asked for and the one that must be drawn. 14.16 is 0.01 from 14.150 and
        // 0.14 from 14.300, so it gives 14.150; 99 lies beyond the sweep and gives the last one,
        // 14.300.
        const struct {
            const char* mhz;
            const char* name;
        } frequencies[] = {{"14.0", "14.000 MHz"}, {"14.16", "14.150 MHz"}, {"99", "14.300 MHz"}};
        for (int k = 0; k < 3; ++k) {
            const QString name = frequencies[k].name;
            QVERIFY2(zeilen[k].endsWith("\t" + name), qPrintable(zeilen[k]));
            const QString einzeln = dir.filePath("einzeln.png");
            const Run e = render({"--plane", "hv", "--frequency", frequencies[k].mhz, "-o", einzeln, lauf});
            QVERIFY(e.out.endsWith("\t" + name + "\n"));
            // The file name carries the frequency without its space, for example
            // yagi3_sweep_gnd.out_14.150MHz.png.
            QCOMPARE(picture(dir.filePath("alle/yagi3_sweep_gnd.out_" + QString(name).remove(' ') + ".png")),
                     picture(einzeln));
        }
        QVERIFY(zeilen[0].contains("\t H-Diagramm -3dB = –\tV-Diagramm -3dB =  21° \t"));  // no azimuth cut at 14.000 MHz
    }

    // A picture of single directions fails that file; its figures come all the same.
    void singleDirectionsGiveFiguresWithoutPicture()
    {
        QTemporaryDir dir;
        const QString lauf = testData("sweeps/dipole_forward_11.out");
        const Run r = render({"--figures", "--format", "csv", "-o", dir.filePath("bild.png"), lauf});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.contains("enthält nur einzelne Richtungen, keinen Schnitt"));
        QVERIFY(QDir(dir.path()).isEmpty());
        const QStringList zeilen = r.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), 12);
        QVERIFY2(zeilen[1].startsWith(lauf + ",13.600,,2.10,-0.05,"), qPrintable(zeilen[1]));
        // Without a picture asked for the figures are all there is: no failure.
        QCOMPARE(render({"--figures", lauf}).exitCode, 0);
    }

    // One frequency run over two grounds: every record names its ground, the pictures too.
    void runsOverTwoGrounds()
    {
        QTemporaryDir dir;
        const QString lauf = testData("engines/nec4_dipole_two_grounds.out");
        const Run bilder = render({"--every-frequency", "-o", dir.filePath("alle/"), lauf});
        QCOMPARE(bilder.exitCode, 0);
        QCOMPARE(QDir(dir.filePath("alle")).entryList(QDir::Files),
                 (QStringList{"nec4_dipole_two_grounds.out_7.000MHz_Boden1.png", "nec4_dipole_two_grounds.out_7.000MHz_Boden2.png"}));

        const QStringList csv = render({"--figures", "--format", "csv", lauf}).out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(csv.size(), 3);
        QVERIFY(csv[0].endsWith(",source_tag,source_segment,ground"));
        QVERIFY2(csv[1].startsWith(lauf + ",7.000,V,7.09,") && csv[1].endsWith(",1,11,1"), qPrintable(csv[1]));
        QVERIFY2(csv[2].startsWith(lauf + ",7.000,V,5.92,") && csv[2].endsWith(",1,11,2"), qPrintable(csv[2]));
        const QStringList text = render({"--figures", lauf}).out.split('\n', Qt::SkipEmptyParts);
        QVERIFY(text[0].endsWith("\tBoden 1") && text[1].endsWith("\tBoden 2"));
        // A listing of one environment leaves the field empty.
        QVERIFY(render({"--figures", "--format", "json", testData("runs/dipole_sweep_gnd_xq.out")})
                    .out.contains("\"source_segment\": 11, \"ground\": null}"));

        QCOMPARE(render({"--sweep", "-o", dir.filePath("gang.csv"), lauf}).exitCode, 0);
        QFile gang(dir.filePath("gang.csv"));
        QVERIFY(gang.open(QIODevice::ReadOnly));
        const QList<QByteArray> zeilen = gang.readAll().split('\n');
        QVERIFY(zeilen[0].endsWith(",source_segment,ground"));
        QVERIFY2(zeilen[1].startsWith("7.000,90.28,1.32,") && zeilen[1].endsWith(",1,11,1"), zeilen[1].constData());
        QVERIFY2(zeilen[2].startsWith("7.000,84.42,-9.25,") && zeilen[2].endsWith(",1,11,2"), zeilen[2].constData());
        // The band figures of each ground apart, as one record each.
        QCOMPARE(render({"--sweep", "--format", "text", lauf}).out,
                 lauf + "\tResonanz\tSWR-Minimum 1.806\tbei 7.000 MHz\t2:1 von\tbis\tBreite\tBoden 1\n" + lauf
                     + "\tResonanz\tSWR-Minimum 1.719\tbei 7.000 MHz\t2:1 von\tbis\tBreite\tBoden 2\n");
        const QString json = render({"--sweep", "--format", "json", lauf}).out;
        QVERIFY(json.contains("\"swr_min\": 1.806, ") && json.contains("\"swr2_width_mhz\": null, \"ground\": 1}\n"));
        QVERIFY(json.contains("\"swr_min\": 1.719, ") && json.contains("\"swr2_width_mhz\": null, \"ground\": 2}\n"));
    }

    // A batch: each file at the frequency nearest to the one asked for, each
    // picture the one its file alone gives, none keeping the other's captions.
    void picturesOfABatchDependOnTheirOwnFile()
    {
        QTemporaryDir dir;
        // Chosen to differ in what they hold: the first has 14.300 MHz itself, the second has
        // 14.200 MHz as its nearest and no V beamwidth, the third names no frequency. A caption
        // carried over from one file to the next would show.
        const QStringList files = {testData("runs/yagi3_sweep_gnd_2fr.out"), testData("runs/dipole_azimuth_only.out"),
                                   testData("nec81/yagi3_14_gnd.out")};
        const Run batch = render({"--frequency", "14.3", "--plane", "hv", "-o", dir.filePath("alle"), files[0],
                                  files[1], files[2]});
        QCOMPARE(batch.exitCode, 0);
        for (const QString& f : files) {
            const QString single = dir.filePath("einzeln.png");
            QCOMPARE(render({"--frequency", "14.3", "--plane", "hv", "-o", single, f}).exitCode, 0);
            QCOMPARE(picture(dir.filePath("alle/" + QFileInfo(f).fileName() + ".png")), picture(single));
        }
        const QStringList zeilen = batch.out.split('\n', Qt::SkipEmptyParts);
        QVERIFY(zeilen[0].endsWith("\t14.300 MHz"));
        QVERIFY(zeilen[1].endsWith(" H-Diagramm -3dB =  87°\tV-Diagramm -3dB = – \t14.200 MHz"));
        // The last tab is followed by nothing, so the third line did not inherit 14.200 MHz from
        // the second.
        QVERIFY(zeilen[2].endsWith("° \t"));
    }

    // --sweep: a chart named after each file, the table as CSV for -o FILE.csv.
    void sweepWritesChartsAndTable()
    {
        QTemporaryDir dir;
        const QStringList files = {testData("sweeps/dipole_resonance_21.out"), testData("sweeps/yagi3_sweep_gnd_11.out")};
        const Run r = render({"--sweep", "-o", dir.filePath("gang/"), files[0], files[1]});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QString());
        QCOMPARE(QDir(dir.filePath("gang")).entryList(QDir::Files),
                 (QStringList{"dipole_resonance_21.out.sweep.png", "yagi3_sweep_gnd_11.out.sweep.png"}));
        const QImage chart = picture(dir.filePath("gang/yagi3_sweep_gnd_11.out.sweep.png"));
        QVERIFY(chart.width() >= 640 && chart.height() >= 480);
        // Every curve shows: SWR, R, X, gain, F/B.
        for (QRgb colour : {qRgb(0x00, 0x72, 0xB2), qRgb(0xE6, 0x9F, 0x00), qRgb(0x00, 0x9E, 0x73),
                            qRgb(0xD5, 0x5E, 0x00), qRgb(0xCC, 0x79, 0xA7)})
            QVERIFY2(countPixels(chart, colour) > 300, qPrintable(QString::number(colour, 16)));

        QCOMPARE(render({"--sweep", "--z0", "75", "-o", dir.filePath("gang.csv"), files[0]}).exitCode, 0);
        QFile csv(dir.filePath("gang.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(csv.readLine(), QByteArray("frequency_mhz,impedance_r_ohm,impedance_x_ohm,swr,max_dbi,max_dbd,fb_db,"
                                            "fr_db,takeoff_deg,azimuth_deg,beamwidth_h_deg,beamwidth_v_deg,source_tag,source_segment\n"));
        QCOMPARE(csv.readAll().count('\n'), 21);
    }

    // --chart smith draws the locus; --format text and json print the band figures and draw nothing without -o.
    void sweepSmithAndSummary()
    {
        QTemporaryDir dir;
        const QString lauf = testData("sweeps/dipole_resonance_21.out");
        QCOMPARE(render({"--sweep", "--chart", "smith", "-o", dir.filePath("smith.png"), lauf}).exitCode, 0);
        const QImage smith = picture(dir.filePath("smith.png"));
        QCOMPARE(smith.size(), QSize(800, 600));
        QVERIFY(countPixels(smith, qRgb(0x00, 0x72, 0xB2)) > 100);
        QVERIFY(countPixels(smith, qRgb(0xE6, 0x9F, 0x00)) == 0);  // no R curve

        const Run text = render({"--sweep", "--format", "text", lauf});
        QCOMPARE(text.exitCode, 0);
        QCOMPARE(text.out, lauf + "\tResonanz 14.264 MHz\tSWR-Minimum 1.437\tbei 14.238 MHz\t2:1 von 13.905 MHz"
                                  "\tbis 14.597 MHz\tBreite 0.691 MHz\tBoden\n");
        const Run csv =
            render({"--sweep", "--format", "csv", "--z0", "75", "-o", dir.path() + "/", testData("sweeps/dipole_wide_71.out")});
        QCOMPARE(csv.out.section('\n', 0, 0),
                 QStringLiteral("file,resonance_mhz,swr_min,swr_min_mhz,swr2_from_mhz,swr2_to_mhz,swr2_width_mhz,ground"));
        QVERIFY2(csv.out.section('\n', 1, 1).endsWith(",14.264;28.440;43.547,1.039,14.268,13.797;42.949,14.792;44.116,"
                                                      "0.995;1.166,"),
                 qPrintable(csv.out));
        // csv writes the table beside it.
        QCOMPARE(QDir(dir.path()).entryList({"*.sweep.*"}, QDir::Files), QStringList{"dipole_wide_71.out.sweep.csv"});
        const Run json = render({"--sweep", "--format", "json", lauf, testData("sweeps/dipole_xq_11.out")});
        QCOMPARE(json.out.count('\n'), 4);
        QVERIFY(json.out.contains(", {\"file\": \"" + testData("sweeps/dipole_xq_11.out") + "\", \"resonance_mhz\": 14.264,"));
    }

    void listsTheTables()
    {
        const QString lauf = testData("runs/dipole_sweep_gnd_xq.out");
        const Run r = render({"--list", lauf});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QString(lauf + "\tnec2c\n" + lauf + "\t7.000 MHz\tVertikal (Boden)\t 0\t19\t 5.92\n"
                                + lauf + "\t7.100 MHz\tVertikal (Boden)\t 0\t19\t 5.93\n"
                                + lauf + "\t7.200 MHz\tVertikal (Boden)\t 0\t19\t 5.94\n"
                                + lauf + "\t7.200 MHz\t3D\t-\t40\t 5.94\tθ 0 bis 90 in 10°, φ 0 bis 270 in 90°\n"));
        // Over ground, theta rising from 0 is a cut over ground too.
        const QString steigend = testData("runs/dipole20_gnd_theta_up.out");
        QCOMPARE(render({"--list", steigend}).out, QString(steigend + "\tnec2c\n" + steigend + "\t14.200 MHz\tVertikal (Boden)\t 0\t19\t 7.11\n"
                                                   + steigend + "\t14.200 MHz\tAzimut\t 70\t73\t 6.17\n"));
        const QString nec81 = testData("nec81/dipole14_fs181.plt");
        const Run raum = render({"--list", nec81, "/nicht/da.out"});
        QCOMPARE(raum.exitCode, 1);
        QCOMPARE(raum.err, QString("Datei /nicht/da.out nicht gefunden."));
        QCOMPARE(raum.out, QString(nec81 + "\tNEC81\n"));  // two sweeps, no tables; a missing file no engine
    }

    void helpExplainsEveryOption()
    {
        const Run r = render({"--help"});
        QCOMPARE(r.exitCode, 0);
        for (const char* option : {"--mode", "--plane", "--unit", "--compare", "--label", "--output", "--format",
                                   "--figures", "--frequency", "--every-frequency", "--elevation", "--azimuth",
                                   "--list", "--jobs", "--files-from", "--null", "--progress", "--sweep", "--z0",
                                   "--normalise", "--together"})
            QVERIFY2(r.out.contains(option), option);
    }
};

// Supplies main and the application object that the window built in this process needs. The moc
// file is included below because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(tst_Render)
#include "tst_render.moc"
