// The main window as a user meets it: start-up, the open command, the
// command-line start and every way a file can fail to open.
#include "Canvas.h"
#include "CanvasLabel.h"
#include "MainCommands.h"
#include "StatusBar.h"
#include "TestSupport.h"
#include "frmHaupt.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A menu item as the user finds it.
QAction* item(frmHaupt& w, const char* name) { return w.findChild<QAction*>(QString::fromUtf8(name)); }

// Everything of the window that a failed open must leave as it was.
struct Seen {
    // Two snapshots compare their images pixel by pixel, so even a redraw with a small difference
    // is noticed.
    QImage canvas;
    QStringList captions;
    QString pfad;
    std::int16_t punkte;
    // Compared exactly, without a tolerance, because a failed open must not touch the value at
    // all.
    float max;
    // The panel that shows the point count, held as text because this is what the user sees.
    QString panel2;
    bool vergleichen;

    // Reads a snapshot from the window without changing it. The values in braces follow the order
    // of the members, so a new member needs its value at the same place.
    static Seen of(frmHaupt& w)
    {
        const DiagramLabels& l = w.commands().labels();
        // copy() gives the snapshot pixels of its own, so later drawing on the canvas cannot reach
        // it.
        return {w.commands().canvas().image().copy(),
                {l.LabelDatei->text(), l.LabelGewinn->text(), l.Label_3DB_H->text(), l.Label_3dB_V->text()},
                w.commands().store().DateiPfad,
                w.commands().store().Punkte,
                w.commands().store().MaxGewinn,
                w.commands().statusBar().panelText(2),
                item(w, "mnuDateiVergleichen")->isEnabled()};
    }
    // The compiler compares every member in turn, so a member added to the struct is covered
    // without further work.
    bool operator==(const Seen&) const = default;
};

// Opens a file through the menu as a user would. An empty path stands for a dialog that was
// cancelled.
void open(frmHaupt& w, ScriptedDialogs& dialogs, const QString& pfad)
{
    // Must come before the trigger, which returns only after the command has asked its dialog and
    // dealt with the answer.
    dialogs.answers << pfad;
    item(w, "mnuDateiÖffnen")->trigger();
}

}  // namespace

class tst_MainWindow : public QObject {
    Q_OBJECT
private slots:
    void startsEmpty()
    {
        frmHaupt w;
        MainCommands& c = w.commands();
        QCOMPARE(w.windowTitle(), QString(" LOBARA32  Beta-Version 01.08 (kelvor)"));
        QCOMPARE(c.canvas().image().size(), QSize(533, 413));
        QVERIFY(!hasPixel(c.canvas().image(), qRgb(0, 0, 0)));
        QCOMPARE(c.store().Radius, 200.0f);
        const QStringList panels = {"Status:", "0", "", "° ", "dB", ""};
        // Panels are numbered from 1 and the list from 0, hence the i + 1.
        for (int i = 0; i < panels.size(); ++i)
            QCOMPARE(c.statusBar().panelText(i + 1), panels[i]);
        // Panels 7 and 8 must show something, but what they show is not fixed by the test.
        QVERIFY(!c.statusBar().panelText(7).isEmpty());
        QVERIFY(!c.statusBar().panelText(8).isEmpty());
        // One item is checked in each of the four groups: mode, plane, unit and user label. The
        // loop after it makes sure that the others in those groups are not.
        for (const char* name : {"mnuPolar_z", "mnuHorizontal", "mnudBD", "mnuUnsichtbar"})
            QVERIFY2(item(w, name)->isChecked(), name);
        for (const char* name : {"mnuPolar_v", "mnuKartesisch", "mnuvertikal", "mnuHV", "mnudBi", "mnuSichtbar"})
            QVERIFY2(!item(w, name)->isChecked(), name);
        // Comparing needs a main pattern first, so these items stay disabled until a file is open.
        for (const char* name : {"mnuDateiVergleichen", "mnuVergleichen", "mnuvergleichlöschen"})
            QVERIFY2(!item(w, name)->isEnabled(), name);
        QCOMPARE(c.labels().Label_Beschriftung->text(), QString(">> kelvor <<"));
        // isVisibleTo asks whether the label would show if the canvas did. The window is not shown
        // in this test, so isVisible would be false whatever the label's own state.
        QVERIFY(!c.labels().Label_Beschriftung->isVisibleTo(&c.canvas()));
        for (CanvasLabel* l : c.labels().LabelWI)
            QVERIFY(!l->isVisibleTo(&c.canvas()));
        QVERIFY(c.labels().LabelDatei->text().isEmpty());
    }

    // The object names are used exactly as the program spells them, since the search is by name.
    // An empty key sequence means that the item must have no shortcut.
    void menus_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("open") << "mnuDateiÖffnen" << "Datei öffnen" << QKeySequence("Ctrl+D");
        QTest::newRow("save") << "mnuDateiSpeichern" << "Datei speichern" << QKeySequence("Ctrl+S");
        QTest::newRow("print") << "nmuDrucken" << "Diagramm drucken" << QKeySequence("Ctrl+P");
        QTest::newRow("end") << "mnuEnde" << "Ende" << QKeySequence("Ctrl+E");
        QTest::newRow("offset") << "mnuPolar_v" << "Polar versetzt" << QKeySequence();
        QTest::newRow("both planes") << "mnuHV" << "H + V" << QKeySequence();
        QTest::newRow("compare open") << "mnuDateiVergleichen" << "Datei öffnen" << QKeySequence();
        QTest::newRow("compare clear") << "mnuvergleichlöschen" << "löschen" << QKeySequence();
        QTest::newRow("label") << "mnuBeschiftung" << "Beschriftung" << QKeySequence();
        QTest::newRow("about") << "mnuAutor" << "Autor" << QKeySequence();
    }
    void menus()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        frmHaupt w;
        // The local variable item hides the helper function of the same name, so the action is
        // looked up directly here.
        auto* a = w.findChild<QAction*>(item);
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->shortcut(), shortcut);
    }

    void menuTitles()
    {
        frmHaupt w;
        QStringList titles;
        // The menus are found by name in the order listed, so this checks their titles but not
        // their place in the menu bar.
        for (const char* m :
             {"mnuDatei", "mnuMode", "mnuEbene", "mnuDvergleich", "mnuEinheit", "mnuExtras", "mnuFrageZ"})
            titles << w.findChild<QMenu*>(QLatin1String(m))->title();
        QCOMPARE(titles, QStringList({"&Datei", "&Mode", "&Ebene", "&Vergleichen", "&Einheit", "&Extras", "&?"}));
    }

    // Each checkable item runs its command, and the menus then show the marks it left.
    void itemsShowTheMarksTheirCommandLeaves_data()
    {
        QTest::addColumn<QString>("items");
        // The expected names follow the order of the list in the test function, not the order of
        // the clicks. That is why "vertical, then centred" names mnuPolar_z first.
        QTest::addColumn<QString>("checked");
        QTest::newRow("offset") << "mnuPolar_v" << "mnuPolar_v mnuHorizontal mnudBD mnuUnsichtbar";
        QTest::newRow("cartesian")
            << "mnuKartesisch" << "mnuKartesisch mnuHorizontal mnudBD mnuUnsichtbar";
        QTest::newRow("both planes") << "mnuHV" << "mnuPolar_z mnuHV mnudBD mnuUnsichtbar";
        QTest::newRow("vertical, then centred")
            << "mnuvertikal mnuPolar_z" << "mnuPolar_z mnuvertikal mnudBD mnuUnsichtbar";
        QTest::newRow("dBi") << "mnudBi" << "mnuPolar_z mnuHorizontal mnudBi mnuUnsichtbar";
        QTest::newRow("label shown") << "mnuSichtbar" << "mnuPolar_z mnuHorizontal mnudBD mnuSichtbar";
        // Qt takes the mark off a checkable item when it is clicked again. The command has to put
        // it back, or the group would be left without a mark.
        QTest::newRow("clicked twice") << "mnuSichtbar mnuSichtbar" << "mnuPolar_z mnuHorizontal mnudBD mnuSichtbar";
    }
    void itemsShowTheMarksTheirCommandLeaves()
    {
        QFETCH(QString, items);
        QFETCH(QString, checked);
        // The window starts with a file loaded, so the commands run with a pattern to draw.
        frmHaupt w("-f" + testData("nec81/yagi3_14_fs361.plt"));
        for (const QString& name : items.split(' '))
            item(w, qPrintable(name))->trigger();
        QStringList on;
        // One list over all four groups also catches a second mark in a group, which a check of
        // the clicked item alone would miss.
        for (const char* name : {"mnuPolar_z", "mnuPolar_v", "mnuKartesisch", "mnuHorizontal", "mnuvertikal", "mnuHV",
                                 "mnudBi", "mnudBD", "mnuSichtbar", "mnuUnsichtbar"})
            if (item(w, name)->isChecked())
                on << name;
        QCOMPARE(on.join(' '), checked);
    }

    void openDrawsCentredPolar()
    {
        frmHaupt w;
        MainCommands& c = w.commands();
        ScriptedDialogs& dialogs = scriptDialogs(c.dialog());
        open(w, dialogs, testData("nec81/yagi3_14_fs361.out"));

        const DialogProperties& shown = dialogs.opened.constFirst();
        QCOMPARE(shown.DialogTitle, QString("Öffnen einer NEC81-Datei"));
        QCOMPARE(shown.Filter, QString("Alle Dateien (*.*)|*.*|PLT-Dateien (*.plt)|*.plt|OUT-Dateien (*.out)|*.out|MSI-Dateien (*.msi, *.pln)|*.msi;*.pln"));
        QCOMPARE(shown.FilterIndex, 1);
        QCOMPARE(shown.Flags, 4);
        QCOMPARE(shown.InitDir, QDir::currentPath());

        QCOMPARE(c.labels().LabelDatei->text(), QString(" Datei = yagi3_14_fs361.out"));
        QCOMPARE(c.labels().LabelGewinn->text(), QString("Gewinn =  5.8 dBd "));
        QCOMPARE(c.labels().Label_3DB_H->text(), QString(" H-Diagramm -3dB =  63°"));
        QCOMPARE(c.labels().Label_3dB_V->text(), QString("V-Diagramm -3dB =  103° "));
        QCOMPARE(c.statusBar().panelText(2), QString(" 360"));
        QVERIFY(item(w, "mnuDateiVergleichen")->isEnabled());
        const QImage& img = c.canvas().image();
        QCOMPARE(img.pixel(466, 207), qRgb(0, 0, 128));  // the maximum on the 0 dB circle at 0 degrees
        QVERIFY(!hasPixel(img, qRgb(128, 0, 0)));        // horizontal only
        QVERIFY(c.labels().LabelWI[0]->isVisibleTo(&c.canvas()));
    }

    // Opening a file adds the horizontal mark without taking off the vertical one chosen before.
    // Both curves are then drawn, dark blue for horizontal and dark red for vertical.
    void openWithVerticalCheckedKeepsBothMarks()
    {
        frmHaupt w;
        MainCommands& c = w.commands();
        ScriptedDialogs& dialogs = scriptDialogs(c.dialog());
        item(w, "mnuvertikal")->trigger();
        open(w, dialogs, testData("nec81/yagi3_14_fs361.plt"));
        QVERIFY(item(w, "mnuHorizontal")->isChecked());
        QVERIFY(item(w, "mnuvertikal")->isChecked());
        QVERIFY(hasPixel(c.canvas().image(), qRgb(0, 0, 128)));
        QVERIFY(hasPixel(c.canvas().image(), qRgb(128, 0, 0)));
    }

    void pointCount_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("panel");
        // The leading blank is part of the panel's text and must be matched.
        QTest::newRow("half pattern") << "nec81/dipole14_fs181.plt" << " 180";
        QTest::newRow("full pattern") << "nec81/yagi3_14_fs361.plt" << " 360";
        QTest::newRow("over ground") << "nec81/yagi3_14_gnd.out" << " 360";
    }
    void pointCount()
    {
        QFETCH(QString, file);
        QFETCH(QString, panel);
        frmHaupt w;
        MainCommands& c = w.commands();
        ScriptedDialogs& dialogs = scriptDialogs(c.dialog());
        open(w, dialogs, testData(file));
        QCOMPARE(c.statusBar().panelText(2), panel);
    }

    // A cancelled dialog has to leave picture, captions, stored values and menu as they were,
    // although a file is already open.
    void cancelChangesNothing()
    {
        frmHaupt w;
        MainCommands& c = w.commands();
        ScriptedDialogs& dialogs = scriptDialogs(c.dialog());
        const QString yagi = testData("nec81/yagi3_14_fs361.out");
        open(w, dialogs, yagi);
        const Seen before = Seen::of(w);
        open(w, dialogs, QString());
        // Cancelling returns an empty path, which must not replace the stored one. Later drawing
        // takes the file's name for its caption from there, as the last check shows.
        QCOMPARE(c.store().DateiPfad, yagi);
        QVERIFY(Seen::of(w) == before);
        // The next view still names the file.
        runItem(w, "mnuKartesisch");
        QCOMPARE(c.labels().LabelDatei->text(), QString(" Datei = yagi3_14_fs361.out"));
    }

    void commandLine_data()
    {
        QTest::addColumn<QString>("prefix");
        // The first two characters are cut off whatever they are, so "-f" and "x " in front of a
        // path both leave just the path.
        QTest::newRow("option letter") << "-f";
        QTest::newRow("any two characters") << "x ";
    }
    void commandLine()
    {
        QFETCH(QString, prefix);
        MessageRecorder messages;
        frmHaupt w(prefix + testData("nec81/dipole14_fs181.out"));
        MainCommands& c = w.commands();
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label_MaxWi"))->text(), QString(" 180"));
        // The same point count appears in the label and in the panel, so both are checked after a
        // start with a file.
        QCOMPARE(c.statusBar().panelText(2), QString(" 180"));
        QCOMPARE(c.labels().LabelDatei->text(), QString(" Datei = dipole14_fs181.out"));
        QVERIFY(item(w, "mnuDateiVergleichen")->isEnabled());
    }

    // With the two leading characters gone nothing is left to open. That counts as a start without
    // a file and not as an error, so no message may appear.
    void shortCommandLineLoadsNothing()
    {
        MessageRecorder messages;
        frmHaupt w("-f");
        MainCommands& c = w.commands();
        QVERIFY(messages.texts.isEmpty());
        QVERIFY(c.store().DateiPfad.isEmpty());
        QVERIFY(!item(w, "mnuDateiVergleichen")->isEnabled());
        QVERIFY(!hasPixel(c.canvas().image(), qRgb(128, 128, 128)));
    }

    void unusableFileChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "fehlt.out" << QByteArray() << "Datei %1 nicht gefunden.";
        QTest::newRow("folder") << "ordner.plt" << QByteArray() << "Datei %1 kann nicht gelesen werden.";
        QTest::newRow("listing without table") << "kopf.out" << QByteArray("NEC81\r\nno table here\r\n")
                                               << "Datei %1 ist keine Ausgabe eines Programms, die Lobara liest. "
                                                  "Lobara liest die Listen von nec2c, nec2++ (auch -c), NEC-2D "
                                                  "(nec2dxs), NEC-4, NEC-5, MININEC und pymininec, deren Plotdateien, "
                                                  "NEC81- und MSI/Planet-Dateien.";
        QTest::newRow("empty plot file") << "leer.plt" << QByteArray()
                                         << "Datei %1 enthält kein verwendbares Strahlungsdiagramm.";
        QByteArray lang;
        for (int i = 0; i < 400; ++i)
            lang += QByteArray::number(i) + " 1\r\n";
        QTest::newRow("more than 361 points") << "lang.plt" << lang
                                              << "Datei %1 enthält kein verwendbares Strahlungsdiagramm.";
    }
    void unusableFileChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(name);
        if (name == "ordner.plt")
            QDir().mkdir(pfad);
        else if (name != "fehlt.out") {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }

        frmHaupt w;
        MainCommands& c = w.commands();
        ScriptedDialogs& dialogs = scriptDialogs(c.dialog());
        open(w, dialogs, testData("nec81/yagi3_14_fs361.out"));
        const Seen before = Seen::of(w);
        const PatternStore stored = c.store();
        MessageRecorder messages;
        open(w, dialogs, pfad);
        QCOMPARE(messages.texts, QStringList(message.arg(pfad)));
        QVERIFY(Seen::of(w) == before);
        QCOMPARE(c.store().WinkelH, stored.WinkelH);
        QCOMPARE(c.store().GewinnV, stored.GewinnV);
    }

    void unusableStartFileShowsMessage()
    {
        // The file is loaded while the window is being constructed, so the recorder has to exist
        // before it. The window must still come up, empty, after the message.
        MessageRecorder messages;
        frmHaupt w("-f/nicht/da.out");
        QCOMPARE(messages.texts, QStringList("Datei /nicht/da.out nicht gefunden."));
        QVERIFY(w.commands().store().DateiPfad.isEmpty());
        QVERIFY(!item(w, "mnuDateiVergleichen")->isEnabled());
    }

    void unitMenuRewritesGain()
    {
        frmHaupt w("-f" + testData("nec81/yagi3_14_fs361.plt"));
        MainCommands& c = w.commands();
        item(w, "mnudBi")->trigger();
        QVERIFY(item(w, "mnudBi")->isChecked());
        QVERIFY(!item(w, "mnudBD")->isChecked());
        // The gain is cut to one decimal and not rounded: 7.9468 shows as 7.9.
        QCOMPARE(c.labels().LabelGewinn->text(), QString("Gewinn =  7.9 dBi "));
        item(w, "mnudBD")->trigger();
        QVERIFY(!item(w, "mnudBi")->isChecked());
        // The difference is 5.7984, which rounding would turn into 5.8.
        QCOMPARE(c.labels().LabelGewinn->text(), QString("Gewinn =  5.7 dBd "));  // 7.9468 - 2.1484 is cut down
    }
};

// Supplies the QApplication without which no window could be made.
QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
