#include "Canvas.h"
#include "CanvasLabel.h"
#include "TestSupport.h"
#include "MessageBox.h"
#include "Palette.h"
#include "CommandByName.h"
#include "MainCommands.h"
#include "frmHaupt.h"

#include <QAction>

#include <algorithm>
#include <tuple>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString yagi = QStringLiteral(LOBARA_TEST_DATA "/nec81/yagi3_14_fs361.plt");
const QString dipol = QStringLiteral(LOBARA_TEST_DATA "/nec81/dipole14_fs181.out");

const QRgb blau = qbColor(1);
const QRgb rot = qbColor(4);
const QRgb gruen = qbColor(2);
const QRgb hellgruen = qbColor(10);

// The defaulted comparison lets one QCOMPARE check all three enabled flags, so a test states the
// complete menu state after each command.
struct Menus {
    bool oeffnen, vergleichen, loeschen;
    bool operator==(const Menus&) const = default;
};

Menus menus(const frmHaupt& w)
{
    const ViewState& v = w.commands().view();
    return {v.DateiVergleichenEnabled, v.VergleichenEnabled, v.vergleichloeschenEnabled};
}

// A main window with the dialog scripted and message boxes recorded.
struct Fenster {
    // The member order matters: the window must exist before the command reference, and that
    // before the dialog is scripted. The message list comes before the handler that writes to it.
    frmHaupt w;
    MainCommands& c = w.commands();
    ScriptedDialogs* dialog = &scriptDialogs(c.dialog());
    QStringList meldungen;
    // The handler captures this object's address, so a Fenster must stay where it was built. The
    // former handler is kept and put back in the destructor, while the list still exists.
    MessageHandler alt = setMessageHandler([this](const QString& t) { meldungen << t; });
    ~Fenster() { setMessageHandler(alt); }

    void hauptdatei(const QString& pfad)
    {
        // The answer has to be queued before the command runs, because the command asks the dialog
        // at once. Calling the command directly skips the menu, so it runs even where the item is
        // disabled.
        dialog->answers << pfad;
        c.mnuDateiOeffnen_Click();
    }
    void vergleichsdatei(const QString& pfad)
    {
        dialog->answers << pfad;
        c.mnuDateiVergleichen_Click();
    }
    QImage bild() const { return c.canvas().image(); }

    // The same through the window's menu items.
    void hauptdateiImMenue(const QString& pfad)
    {
        dialog->answers << pfad;
        runItem(w, "mnuDateiÖffnen");
    }
    void vergleichsdateiImMenue(const QString& pfad)
    {
        dialog->answers << pfad;
        runItem(w, "mnuDateiVergleichen");
    }
};

// The check marks of "Mode" and "Ebene".
auto marks(const ViewState& v) { return std::tuple{v.Polar_z, v.Polar_v, v.Kartesisch, v.Horizontal, v.vertikal, v.HV}; }

}  // namespace

Q_DECLARE_METATYPE(ViewMode)
Q_DECLARE_METATYPE(ViewPlane)

class tst_CompareCommands : public QObject {
    Q_OBJECT
private slots:
    void menusFollowTheComparisonState()
    {
        Fenster f;
        QCOMPARE(menus(f.w), (Menus{false, false, false}));
        f.hauptdatei(yagi);
        QCOMPARE(menus(f.w), (Menus{true, false, false}));
        f.vergleichsdatei(dipol);
        QCOMPARE(menus(f.w), (Menus{true, true, true}));
        f.c.mnuvergleichloeschen_Click();
        // Deleting also disables opening a comparison, although the main file is still shown;
        // reading a main file is what enables it again.
        QCOMPARE(menus(f.w), (Menus{false, false, false}));

        // Disabled items do nothing until a main file is read again: the menu runs no command.
        f.dialog->answers << yagi;
        f.w.findChild<QAction*>(QStringLiteral("mnuDateiVergleichen"))->trigger();
        // The queued answer is still there, which proves that the dialog was never asked. It is
        // cleared next so that the following open does not take it as its own.
        QCOMPARE(f.dialog->answers.size(), 1);
        f.dialog->answers.clear();
        f.hauptdatei(yagi);
        QCOMPARE(menus(f.w), (Menus{true, false, false}));
    }

    void openDialogProperties()
    {
        Fenster f;
        f.hauptdatei(yagi);
        f.c.dialog().FilterIndex = 3;
        f.c.dialog().Flags = 0;
        f.vergleichsdatei(dipol);
        const DialogProperties p = f.dialog->opened.last();
        QCOMPARE(p.DialogTitle, QString("Öffnen einer NEC81-Datei"));
        QCOMPARE(p.Filter, QString("Alle Dateien (*.*)|*.*|PLT-Dateien (*.plt)|*.plt|OUT-Dateien (*.out)|*.OUT|MSI-Dateien (*.msi, *.pln)|*.msi;*.pln"));
        QCOMPARE(p.InitDir, QDir::currentPath());
        QCOMPARE(p.FilterIndex, 3);
        QCOMPARE(p.Flags, 0);
    }

    void polarComparisonCoversMainTraces()
    {
        Fenster f;
        f.c.view().HV = true;
        f.hauptdatei(yagi);
        const QImage vorher = f.bild();
        const QList<QPoint> h = pixelsOf(vorher, blau);
        const QList<QPoint> v = pixelsOf(vorher, rot);
        QVERIFY(!h.isEmpty() && !v.isEmpty());

        f.vergleichsdatei(yagi);
        const QImage nachher = f.bild();
        // The same data must hit exactly the pixels of the main traces. This needs the same pen
        // and the same order of planes, since at a crossing the later trace hides the earlier one.
        QCOMPARE(pixelsOf(nachher, gruen), h);
        QCOMPARE(pixelsOf(nachher, hellgruen), v);
        QCOMPARE(f.c.labels().LabelDateiVergleich->text(), f.c.labels().LabelDatei->text());
        QCOMPARE(f.c.labels().LabelGewinnvergleich->text(), f.c.labels().LabelGewinn->text());
        QVERIFY(f.meldungen.isEmpty());
    }

    void cartesianComparisonInEveryPlane_data()
    {
        QTest::addColumn<QString>("ebene");
        QTest::newRow("horizontal") << "mnuHorizontal";
        QTest::newRow("vertikal") << "mnuvertikal";
        QTest::newRow("H + V") << "mnuHV";
    }
    // The same file as comparison: a 1-pixel pure green line along the 2-pixel
    // main trace, its maximum on the 0 dB row.
    void cartesianComparisonInEveryPlane()
    {
        QFETCH(QString, ebene);
        Fenster f;
        f.hauptdatei(yagi);
        f.c.mnuKartesisch_Click();
        (f.c.*commandNamed(ebene))();
        const QImage vorher = f.bild();
        f.vergleichsdatei(yagi);
        const QList<QPoint> gruenerZug = pixelsOf(f.bild(), rgbNumber(65280));
        // Guards the percentage below, which an empty or very short line would pass without
        // showing anything.
        QVERIFY(gruenerZug.size() > 300);
        int aufHaupt = 0;
        bool links = false, rechts = false;
        for (const QPoint& p : gruenerZug) {
            aufHaupt += vorher.pixel(p) == blau || vorher.pixel(p) == rot;
            (p.x() < 265 ? links : rechts) = true;
        }
        // Up to one percent may lie beside the main trace, because the two rows can round
        // differently. With 480 pixels at least 475 must match.
        QVERIFY(aufHaupt >= gruenerZug.size() * 99 / 100);
        QVERIFY(links && rechts);
        QVERIFY(std::any_of(gruenerZug.begin(), gruenerZug.end(), [](QPoint p) { return p.y() == 60; }));
        QCOMPARE(f.c.canvas().drawing().penWidth(), 1);
    }

    void cartesianComparisonUsesItsOwnMaximum()
    {
        Fenster f;
        f.hauptdatei(dipol);
        f.c.mnuKartesisch_Click();
        f.vergleichsdatei(yagi);
        // This is angle 0 on the 0 dB row. Levels taken from the main file's maximum would move
        // the comparison's peak off that row whenever the two maxima differ.
        QCOMPARE(f.bild().pixel(265, 60), rgbNumber(65280));
    }

    void polarComparisonDrawsSelectedPlanesOnly()
    {
        Fenster f;
        f.hauptdatei(yagi);
        f.vergleichsdatei(yagi);
        QVERIFY(!pixelsOf(f.bild(), gruen).isEmpty());
        QVERIFY(pixelsOf(f.bild(), hellgruen).isEmpty());
        // No blue is left, so the comparison of the same file has covered the main trace
        // completely.
        QVERIFY(pixelsOf(f.bild(), blau).isEmpty());
    }

    void polarSecondComparisonDrawsOverTheFirst()
    {
        Fenster f;
        f.hauptdatei(yagi);
        f.vergleichsdatei(yagi);
        const QList<QPoint> erste = pixelsOf(f.bild(), gruen);
        f.vergleichsdatei(dipol);
        const QList<QPoint> beide = pixelsOf(f.bild(), gruen);
        // Reading another comparison does not clear the canvas: every earlier green pixel stays,
        // while label and path already name the newer file.
        for (const QPoint& p : erste)
            QVERIFY(beide.contains(p));
        QVERIFY(beide.size() > erste.size());
        QCOMPARE(f.c.labels().LabelDateiVergleich->text(), QString(" Datei = dipole14_fs181.out"));
        QCOMPARE(f.c.store().VglPfad, dipol);
    }

    void comparisonHalfPatternSetsPunkteAndIsCompleted()
    {
        Fenster f;
        f.hauptdatei(yagi);
        QCOMPARE(f.c.store().Punkte, std::int16_t(361));
        f.vergleichsdatei(dipol);
        const PatternStore& s = f.c.store();
        // The comparison overwrites the count that the main file had set to 361. A half pattern is
        // then mirrored about 180 degrees, so index 181 takes the gain of 179, and the angles are
        // filled up to 360.
        QCOMPARE(s.Punkte, std::int16_t(181));
        QCOMPARE(s.VglGewinnH[181], s.VglGewinnH[179]);
        QCOMPARE(s.VglWinkelV[360], 360.0f);
    }

    void polarVergleichenRedrawsAfterTheCanvasWasCleared()
    {
        Fenster f;
        f.hauptdatei(yagi);
        f.vergleichsdatei(dipol);
        const QImage gezeichnet = f.bild();
        const QString caption = f.c.labels().LabelDateiVergleich->text();

        f.hauptdatei(yagi);  // clears the canvas
        // Reading the main file wipes the drawn comparison but not its data or caption, so the
        // redraw below needs no dialog.
        QVERIFY(pixelsOf(f.bild(), gruen).isEmpty());
        QCOMPARE(f.c.labels().LabelDateiVergleich->text(), caption);

        f.c.mnuVergleichen_Click();
        QCOMPARE(f.bild(), gezeichnet);
        // A second run draws over the same pixels, so repeating the command leaves the image
        // unchanged.
        f.c.mnuVergleichen_Click();
        QCOMPARE(f.bild(), gezeichnet);
    }

    void vergleichenCompletesForAHalfMainPattern()
    {
        Fenster f;
        f.hauptdatei(yagi);
        f.vergleichsdatei(yagi);
        f.hauptdatei(dipol);  // Punkte becomes 181
        f.c.mnuVergleichen_Click();
        const PatternStore& s = f.c.store();
        // The count now belongs to the half main pattern, so the stored comparison is mirrored as
        // well: index 181 must equal 179, and 360 must equal 0.
        for (int i = 0; i <= 180; ++i)
            QCOMPARE(s.VglGewinnH[180 + i], s.VglGewinnH[180 - i]);
    }

    void loeschenRedrawsTheViewWithoutTheComparison_data()
    {
        QTest::addColumn<ViewMode>("mode");
        QTest::addColumn<ViewPlane>("plane");
        QTest::newRow("centred, H + V") << ViewMode::PolarCentred << ViewPlane::HV;
        QTest::newRow("offset, vertical") << ViewMode::PolarOffset << ViewPlane::V;
        QTest::newRow("cartesian, horizontal") << ViewMode::Cartesian << ViewPlane::H;
        QTest::newRow("cartesian, H + V") << ViewMode::Cartesian << ViewPlane::HV;
    }
    void loeschenRedrawsTheViewWithoutTheComparison()
    {
        QFETCH(ViewMode, mode);
        QFETCH(ViewPlane, plane);
        Fenster f;
        f.hauptdateiImMenue(yagi);
        f.c.selectView(mode, plane);
        const QImage ohne = f.bild();
        f.vergleichsdateiImMenue(dipol);
        // Makes sure the comparison was visible at all; otherwise the equality after deleting
        // would prove nothing.
        QVERIFY(f.bild() != ohne);
        // Full copies, because the command works on the live store and view and a reference would
        // follow its changes.
        const PatternStore vorher = f.c.store();
        const ViewState blick = f.c.view();

        runItem(f.w, "mnuvergleichlöschen");
        QCOMPARE(f.c.labels().LabelDateiVergleich->text(), QString());
        QCOMPARE(f.c.labels().LabelGewinnvergleich->text(), QString());
        QCOMPARE(f.bild(), ohne);
        QVERIFY(!hasPixel(f.bild(), gruen) && !hasPixel(f.bild(), hellgruen));
        // The view itself stays, and so does the comparison read.
        QCOMPARE(marks(f.c.view()), marks(blick));
        QCOMPARE(f.c.store().VglGewinnH, vorher.VglGewinnH);
        QCOMPARE(f.c.store().VglPfad, vorher.VglPfad);
    }

    void cancelChangesNothing()
    {
        Fenster f;
        f.hauptdateiImMenue(yagi);
        f.vergleichsdateiImMenue(dipol);
        const QImage bild = f.bild();
        const PatternStore vorher = f.c.store();
        const QString caption = f.c.labels().LabelDateiVergleich->text();

        // An empty answer stands for a cancelled dialog. That the queue is empty afterwards shows
        // the dialog really was opened.
        f.vergleichsdateiImMenue(QString());
        QCOMPARE(f.dialog->answers.size(), 0);
        QCOMPARE(f.c.store().VglPfad, vorher.VglPfad);
        QCOMPARE(f.bild(), bild);
        QCOMPARE(menus(f.w), (Menus{true, true, true}));
        QCOMPARE(f.c.store().VglGewinnH, vorher.VglGewinnH);
        QCOMPARE(f.c.store().Punkte, vorher.Punkte);
        QCOMPARE(f.c.labels().LabelDateiVergleich->text(), caption);
        QVERIFY(f.meldungen.isEmpty());

        // Redrawing from the store after the cancel gives the same image, so the data behind the
        // picture is intact too.
        runItem(f.w, "mnuVergleichen");
        QCOMPARE(f.c.labels().LabelDateiVergleich->text(), caption);
        QCOMPARE(f.bild(), bild);
    }

    void unusableFileChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("does not exist") << "fehlt.plt";
        QTest::newRow("a folder") << "ordner";
        QTest::newRow("listing without a table") << "leer.out";
    }
    void unusableFileChangesNothing()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        // Folder and listing are created for every row, although each row names just one path; the
        // first row's name is deliberately not created.
        QVERIFY(QDir(dir.path()).mkdir("ordner"));
        QFile leer(dir.filePath("leer.out"));
        QVERIFY(leer.open(QIODevice::WriteOnly));
        leer.write("kein Strahlungsdiagramm\r\n");
        // Closing writes the buffered text to disk before the command reads the file.
        leer.close();
        const QString pfad = dir.filePath(name);

        Fenster f;
        f.hauptdateiImMenue(yagi);
        f.vergleichsdateiImMenue(dipol);
        const QImage bild = f.bild();
        const PatternStore vorher = f.c.store();
        const QString caption = f.c.labels().LabelDateiVergleich->text();

        f.vergleichsdatei(pfad);
        QCOMPARE(f.meldungen.size(), 1);
        QVERIFY(f.meldungen.first().contains(pfad));
        QCOMPARE(f.bild(), bild);
        QCOMPARE(menus(f.w), (Menus{true, true, true}));
        const PatternStore& s = f.c.store();
        // The fields are compared one by one: a file that turns out unusable must not have altered
        // even part of the earlier comparison or the shared count.
        QCOMPARE(s.VglWinkelH, vorher.VglWinkelH);
        QCOMPARE(s.VglGewinnH, vorher.VglGewinnH);
        QCOMPARE(s.VglWinkelV, vorher.VglWinkelV);
        QCOMPARE(s.VglGewinnV, vorher.VglGewinnV);
        QCOMPARE(s.VglMaxGewinn, vorher.VglMaxGewinn);
        QCOMPARE(s.VglPfad, vorher.VglPfad);
        QCOMPARE(s.Punkte, vorher.Punkte);
        QCOMPARE(f.c.labels().LabelDateiVergleich->text(), caption);

        // The main open command tells the same.
        f.hauptdatei(pfad);
        QCOMPARE(f.meldungen.size(), 2);
        // The text contains the path, so equality holds only because both commands were given the
        // same file.
        QCOMPARE(f.meldungen.last(), f.meldungen.first());
    }
};

QTEST_MAIN(tst_CompareCommands)
#include "tst_comparecommands.moc"
