// The "Frequenzgang…" window as a user meets it: opened from the "Frequenz"
// menu, the frequency shown marked, a click choosing a frequency, the readout
// under the mouse, following the file opened, closing with the main window.
#include "ChosenCuts.h"
#include "FrequencyFigures.h"
#include "MainCommands.h"
#include "ResponseView.h"
#include "StatusBar.h"
#include "Swr.h"
#include "TestSupport.h"
#include "frmFrequenzgang.h"
#include "frmSchnitte.h"
#include "frmHaupt.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drives a real main window through its menu items, with file dialogs answered from a list, and
// checks the chart window that comes of it. Each test builds its own Window, opens a file and only
// then runs the chart's menu item. The chart window and its view are looked up by object name at
// every use, so a test sees their present state. For mouse tests the chart's own layout turns a
// frequency index into a position in the view.
QString sweep(const char* name) { return testData(QStringLiteral("sweeps/") + QLatin1String(name)); }

// The main window has to stay the first member: dialogs is bound to something reached through it
// while the struct is being built.
struct Window {
    frmHaupt w;
    ScriptedDialogs& dialogs = scriptDialogs(w.commands().dialog());
    MessageRecorder messages;

    // The answer is queued before the command runs, because the command asks for the file while it
    // is running.
    void open(const QString& pfad)
    {
        dialogs.answers << pfad;
        runItem(w, "mnuDateiÖffnen");
    }
    QAction* item() { return w.findChild<QAction*>(QStringLiteral("mnuFrequenzgang")); }
    // Null until the chart has been opened, which the first test uses to show that nothing opened.
    frmFrequenzgang* chartWindow() { return w.findChild<frmFrequenzgang*>(QStringLiteral("frmFrequenzgang")); }
    // Call it only when the chart window exists, since the result of chartWindow() is used
    // unchecked.
    ResponseView* view() { return chartWindow()->findChild<ResponseView*>(QStringLiteral("PicFrequenzgang")); }
    // Where the chart draws frequency k of the dipole sweep (13.60 MHz in steps of 0.05).
    QPoint placeOf(int k)
    {
        // The layout is taken for the view's present size, so the point is in the view's own
        // coordinates. Index 13 lies at 13.60 + 0.65 = 14.25 MHz, at half the height of the upper
        // panel.
        const ResponseChart::Layout l = view()->chart().layout(view()->size());
        return QPointF(l.xOf(13.6 + 0.05 * k), l.upper.center().y()).toPoint();
    }
};

}  // namespace

class tst_FrequencyWindow : public QObject {
    Q_OBJECT
private slots:
    void itemGreyedForOneFrequency()
    {
        Window f;
        QVERIFY(f.item());
        QCOMPARE(f.item()->text(), QStringLiteral("Frequenzgang…"));
        QVERIFY(f.w.findChild<QMenu*>(QStringLiteral("mnuFrequenz"))->actions().contains(f.item()));
        f.open(testData(QStringLiteral("nec2c/yagi3_14_fs361.out")));
        QVERIFY(!f.item()->isEnabled());
        // Triggering a disabled action does nothing, so no chart window may appear.
        f.item()->trigger();
        QVERIFY(!f.chartWindow());
        f.open(sweep("dipole_resonance_21.out"));
        QVERIFY(f.item()->isEnabled());
    }

    void opensWithTheFrequencyShownMarked()
    {
        Window f;
        f.open(sweep("dipole_resonance_21.out"));
        // Chosen before the chart exists: the new window has to take over the index in use, not
        // begin at 0.
        runItem(f.w, "mnuFrequenz_4");
        runItem(f.w, "mnuFrequenzgang");
        frmFrequenzgang* fenster = f.chartWindow();
        QVERIFY(fenster && fenster->isVisible());
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Frequenzgang – dipole_resonance_21.out"));
        QCOMPARE(int(f.view()->chart().points().size()), 21);
        QCOMPARE(f.view()->marked(), std::optional(4));
        QVERIFY(countPixels(f.view()->picture(), qRgb(0x00, 0x72, 0xB2)) > 300);  // the SWR curve
        // A second command raises the same window.
        runItem(f.w, "mnuFrequenzgang");
        // Looking the window up by name would return the first one found and hide a second, so all
        // of them are counted.
        QCOMPARE(f.w.findChildren<frmFrequenzgang*>().size(), 1);
    }

    void clickChoosesTheFrequency()
    {
        Window f;
        f.open(sweep("dipole_resonance_21.out"));
        runItem(f.w, "mnuFrequenzgang");
        // Two pixels beside the point, as the click has to find the nearest frequency and not an
        // exact place.
        QTest::mouseClick(f.view(), Qt::LeftButton, {}, f.placeOf(13) + QPoint(2, 0));
        // One click has to reach four places: the view state, the checked menu item, the status
        // bar and the mark in the chart.
        QCOMPARE(f.w.commands().view().Frequenz, 13);
        QVERIFY(f.w.findChild<QAction*>(QStringLiteral("mnuFrequenz_13"))->isChecked());
        QCOMPARE(f.w.commands().statusBar().panelText(3), QStringLiteral("14.250 MHz"));
        QCOMPARE(f.view()->marked(), std::optional(13));
        // The main window's keys move the mark.
        runItem(f.w, "mnuNaechsteFrequenz");
        QCOMPARE(f.view()->marked(), std::optional(14));
        // A click beside the panels chooses nothing.
        QTest::mouseClick(f.view(), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(f.w.commands().view().Frequenz, 14);
    }

    void readoutUnderTheMouse()
    {
        Window f;
        f.open(sweep("dipole_resonance_21.out"));
        runItem(f.w, "mnuFrequenzgang");
        QLabel* werte = f.chartWindow()->findChild<QLabel*>(QStringLiteral("LabelWerte"));
        QVERIFY(werte);
        // No button is pressed, so the readout has to follow plain movement of the mouse.
        QTest::mouseMove(f.view(), f.placeOf(13) - QPoint(2, 0));
        QCOMPARE(werte->text(), QStringLiteral("14.250 MHz: SWR 1.438, R 71.85 Ω, X -1.45 Ω, Gewinn 2.14 dBi, "
                                               "F/B 0.00 dB, Erhebung –°"));
    }

    // The component chosen under "Einheit": the readout names it, circular ones in dBic.
    void readoutNamesTheComponent_data()
    {
        QTest::addColumn<QString>("komponente");
        QTest::addColumn<QString>("gewinn");
        QTest::newRow("total") << "mnuGesamt" << ", Gewinn 8.55 dBi, ";
        QTest::newRow("vertical") << "mnuVertikalKomponente" << ", Gewinn V 4.91 dBi, ";
        QTest::newRow("RHCP") << "mnuRHCP" << ", Gewinn RHCP 8.52 dBic, ";
        QTest::newRow("LHCP") << "mnuLHCP" << ", Gewinn LHCP -5.61 dBic, ";
    }
    void readoutNamesTheComponent()
    {
        QFETCH(QString, komponente);
        QFETCH(QString, gewinn);
        Window f;
        f.open(testData(QStringLiteral("polarisation/helix_rhcp_sweep_gnd.out")));
        runItem(f.w, komponente.toUtf8().constData());
        runItem(f.w, "mnuFrequenzgang");
        QLabel* werte = f.chartWindow()->findChild<QLabel*>(QStringLiteral("LabelWerte"));
        QVERIFY(werte);
        const ResponseChart::Layout l = f.view()->chart().layout(f.view()->size());
        const QPoint bei = QPointF(l.xOf(300), l.upper.center().y()).toPoint();
        QTest::mouseMove(f.view(), bei - QPoint(3, 0));  // the cursor may rest where the last row left it
        QTest::mouseMove(f.view(), bei);
        QVERIFY2(werte->text().startsWith("300.000 MHz: ") && werte->text().contains(gewinn), qPrintable(werte->text()));
    }

    void followsTheFileOpened()
    {
        Window f;
        f.open(sweep("dipole_resonance_21.out"));
        runItem(f.w, "mnuFrequenzgang");
        // The chart window stays open here and has to exchange points, title and mark by itself.
        f.open(sweep("yagi3_sweep_gnd_11.out"));
        QCOMPARE(int(f.view()->chart().points().size()), 11);
        QCOMPARE(f.chartWindow()->windowTitle(), QStringLiteral("Frequenzgang – yagi3_sweep_gnd_11.out"));
        QCOMPARE(f.view()->marked(), std::optional(0));
        // A file that cannot be read leaves it as it was.
        f.open(testData(QStringLiteral("nicht-da.out")));
        QCOMPARE(int(f.view()->chart().points().size()), 11);
        // A file of one frequency: its one point, drawn.
        f.open(testData(QStringLiteral("nec2c/yagi3_14_fs361.out")));
        QCOMPARE(int(f.view()->chart().points().size()), 1);
        // Only the upper panel is copied, so the colour of the SWR elsewhere in the picture does
        // not count. A single marker has far fewer pixels than a curve, hence 10 and not 300.
        const QRect panel = f.view()->chart().layout(f.view()->size()).upper.toRect();
        QVERIFY(countPixels(f.view()->picture().copy(panel), qRgb(0x00, 0x72, 0xB2)) > 10);  // its SWR marker
    }

    // Cuts of a 3-D table chosen in the main window hold at every frequency: the chart's figures are theirs.
    void followsTheCutsChosen()
    {
        Window f;
        f.open(testData(QStringLiteral("grids/grid_coarse10_gnd.out")));
        runItem(f.w, "mnuFrequenz_1");
        runItem(f.w, "mnuFrequenzgang");
        // Goes through the view on every call and returns a copy, so it reads the chart as it is
        // now, while a value kept earlier stays as it was.
        const auto fb = [&f](int k) { return f.view()->chart().points().at(std::size_t(k)).figures.frontToBack; };
        const auto durchMaximum = fb(1);
        // Answers in place of the dialog with elevation 50 and azimuth 0.
        setCutPlaceHandler([](const CutPlace&) { return std::optional(CutPlace{50, 0}); });
        runItem(f.w, "mnuSchnitte");
        // The handler does not belong to this window and would otherwise still answer in later
        // tests.
        setCutPlaceHandler({});
        for (int k = 0; k < 3; ++k) {
            // A copy, because cutThrough changes the pattern it is given and the run in the window
            // has to stay untouched.
            FrequencyPattern gewaehlt = f.w.commands().run().frequencies.at(std::size_t(k));
            cutThrough(gewaehlt, {50.0, 0.0});
            QCOMPARE(fb(k), figuresOfFrequency(gewaehlt, defaultZ0).frontToBack);
        }
        // Without this the loop would prove little: cuts that change no figure would pass it too.
        QVERIFY(fb(1) != durchMaximum);
        QCOMPARE(f.view()->marked(), std::optional(1));
        runItem(f.w, "mnuSchnitteMaximum");
        QCOMPARE(fb(1), durchMaximum);
    }

    void closesWithTheMainWindow()
    {
        Window f;
        f.w.show();
        f.open(sweep("dipole_resonance_21.out"));
        runItem(f.w, "mnuFrequenzgang");
        // Becomes null if closing deletes the window, so the check below holds whether the window
        // is deleted or merely hidden.
        QPointer<frmFrequenzgang> fenster = f.chartWindow();
        QVERIFY(fenster->isVisible());
        f.w.close();
        QVERIFY(!fenster || !fenster->isVisible());
    }

    void reachableOverAccessibility()
    {
        Window f;
        f.open(sweep("dipole_resonance_21.out"));
        runItem(f.w, "mnuFrequenz_13");
        runItem(f.w, "mnuFrequenzgang");
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(f.view());
        QVERIFY(chart);
        QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Frequenzgang"));
        QVERIFY2(chart->text(QAccessible::Description).startsWith(QStringLiteral("14.250 MHz: SWR 1.438")),
                 qPrintable(chart->text(QAccessible::Description)));
        QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(f.chartWindow());
        QVERIFY(fenster && fenster->indexOfChild(chart) >= 0);
    }
    // "Messung laden…": a measurement over the run; a broken one is said and leaves the chart as it was.
    void loadsAMeasurement()
    {
        Window f;
        f.open(sweep("dipole_resonance_21.out"));
        runItem(f.w, "mnuFrequenzgang");
        QTemporaryDir dir;
        const QString gut = dir.filePath("mess.s1p"), kaputt = dir.filePath("kaputt.s1p");
        {
            QFile g(gut);
            QVERIFY(g.open(QIODevice::WriteOnly));
            g.write("# MHZ Z RI R 50\n13.0 1.0 -1.5\n15.0 1.8 1.2\n");
            QFile k(kaputt);
            QVERIFY(k.open(QIODevice::WriteOnly));
            k.write("# MHZ S RI R 50\n14 0 0 0 0 0 0 0 0\n");
        }
        f.dialogs.answers << kaputt;
        runItem(f.w, "mnuMessungLaden");
        QCOMPARE(f.messages.texts, QStringList{"Datei " + kaputt + " ist keine lesbare Touchstone-Datei eines Tores: "
                                               "Zeile 2: 9 Werte in einer Zeile: die Datei hat mehr als ein Tor."});
        QVERIFY(!f.view()->chart().hasMeasured());
        f.dialogs.answers << gut;
        runItem(f.w, "mnuMessungLaden");
        QVERIFY(f.view()->chart().hasMeasured());
        QCOMPARE(f.view()->chart().layout(f.view()->size()).x.lo, 13.0);
        // It stays over the next file opened.
        f.open(sweep("dipole_xq_before_rp.out"));
        QVERIFY(f.view()->chart().hasMeasured());
    }

    // "Speichern als Touchstone…": proposed beside the listing, the run's S11 at every frequency with an impedance.
    void savesAsTouchstone()
    {
        Window f;
        QTemporaryDir dir;
        QFile::copy(sweep("dipole_resonance_21.out"), dir.filePath("dipol.out"));
        f.open(dir.filePath("dipol.out"));
        runItem(f.w, "mnuFrequenzgang");
        f.dialogs.answers << dir.filePath("gang.s1p");
        runItem(f.w, "mnuTouchstoneSpeichern");
        QCOMPARE(f.dialogs.saved.last().FileName, dir.filePath("dipol.s1p"));
        QFile gang(dir.filePath("gang.s1p"));
        QVERIFY(gang.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = gang.readAll().split('\n');
        QCOMPARE(lines.at(1), QByteArray("! file: dipol.out"));
        QCOMPARE(lines.at(4), QByteArray("# MHZ S RI R 50"));
        QCOMPARE(lines.size(), 5 + 21 + 1);
        QVERIFY(f.messages.texts.isEmpty());
    }

    // The Smith chart in place of the curves: the mouse on the locus reads frequency, R, X and SWR;
    // the band figures stand in the status bar either way.
    void smithChart()
    {
        Window f;
        f.open(sweep("dipole_resonance_21.out"));
        runItem(f.w, "mnuFrequenzgang");
        QLabel* band = f.chartWindow()->findChild<QLabel*>(QStringLiteral("LabelBand"));
        QVERIFY(band);
        QCOMPARE(band->text(), QStringLiteral("Resonanz 14.264 MHz · SWR-Minimum 1.437 bei 14.238 MHz · "
                                              "2:1 13.905–14.597 MHz (0.691 MHz)"));
        runItem(f.w, "mnuSmith");
        QVERIFY(f.view()->showsSmith());
        const SmithChart& smith = f.view()->smithChart();
        const QPointF g = *smith.gammaOf(13);
        QTest::mouseMove(f.view(), smith.placeOf(f.view()->size(), g.x(), g.y()).toPoint());
        QCOMPARE(f.chartWindow()->findChild<QLabel*>(QStringLiteral("LabelWerte"))->text(),
                 QStringLiteral("14.250 MHz: R 71.85 Ω, X -1.45 Ω, SWR 1.438"));
        QTest::mouseClick(f.view(), Qt::LeftButton, {}, smith.placeOf(f.view()->size(), g.x(), g.y()).toPoint());
        QCOMPARE(f.w.commands().view().Frequenz, 13);
        QVERIFY(countPixels(f.view()->picture(), qRgb(0x00, 0x72, 0xB2)) > 100);  // the locus
        runItem(f.w, "mnuKurven");
        QVERIFY(!f.view()->showsSmith());
    }
    // A sweep of one direction a frequency: nothing for the main window, a question of its own,
    // and on Yes the Frequenzgang window with gain and impedance at every frequency; on No nothing.
    // A harness that records messages but scripts no answer (a fuzzer, a bench)
    // gets the question as a message and No: nothing waits for a user.
    void anUnscriptedQuestionIsNo()
    {
        Window f;
        const QuestionHandler before = setQuestionHandler({});
        f.open(sweep("dipole_forward_11.out"));
        setQuestionHandler(before);
        QCOMPARE(f.messages.texts.size(), 1);
        QVERIFY(f.messages.texts.front().endsWith("Das Fenster Frequenzgang öffnen?"));
        QVERIFY(!f.chartWindow() || !f.chartWindow()->isVisible());
    }

    void singleDirectionsOfferTheResponse_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes: the window opens") << true;
        QTest::newRow("no: nothing opens") << false;
    }
    void singleDirectionsOfferTheResponse()
    {
        QFETCH(bool, answer);
        Window f;
        f.open(sweep("dipole_resonance_21.out"));
        f.messages.answers = {answer};
        f.open(sweep("dipole_forward_11.out"));
        QCOMPARE(f.messages.questions, QStringList{"Datei " + sweep("dipole_forward_11.out")
                                                   + " enthält nur einzelne Richtungen, keinen Schnitt; Frequenzgang "
                                                     "und Kennzahlen zeigt das Fenster Frequenzgang. Das Fenster "
                                                     "Frequenzgang öffnen?"});
        QVERIFY(f.messages.texts.isEmpty());
        QCOMPARE(f.w.commands().store().DateiPfad, sweep("dipole_resonance_21.out"));
        if (!answer) {
            QVERIFY(!f.chartWindow() || !f.chartWindow()->isVisible());
            return;
        }
        QVERIFY(f.chartWindow() && f.chartWindow()->isVisible());
        const std::vector<ResponsePoint>& points = f.view()->chart().points();
        QCOMPARE(int(points.size()), 11);
        QCOMPARE(points.front().figures.maxGainDbi.value_or(0), 2.10f);
        QCOMPARE(f.view()->marked(), std::nullopt);
        // A click chooses nothing the main window could show.
        QTest::mouseClick(f.view(), Qt::LeftButton, {}, f.placeOf(2));
        QCOMPARE(f.w.commands().view().Frequenz, 0);
        // A file of no pattern at all says what it said before.
        f.messages.texts.clear();
        f.open(sweep("dipole_xq_11.out"));
        QCOMPARE(f.messages.texts, QStringList{"Datei " + sweep("dipole_xq_11.out")
                                               + " enthält kein verwendbares Strahlungsdiagramm."});
    }
    // A run of two sources: the "Quelle" menu picks the one the chart and the band figures are of.
    void choosesTheSource()
    {
        Window f;
        f.open(sweep("two_sources_5.out"));
        runItem(f.w, "mnuFrequenzgang");
        QMenu* quelle = f.chartWindow()->findChild<QMenu*>(QStringLiteral("mnuQuelle"));
        QVERIFY(quelle && quelle->menuAction()->isVisible());
        QCOMPARE(quelle->actions().size(), 2);
        QCOMPARE(quelle->actions().at(1)->text(), QStringLiteral("Quelle 2: Tag 2, Segment 32"));
        const auto r = [&f] { return f.view()->chart().points().front().figures.impedanceR.value_or(0); };
        QCOMPARE(r(), 27.786);
        runItem(f.w, "mnuQuelle_2");
        QCOMPARE(r(), 36.09);
        QVERIFY(quelle->actions().at(1)->isChecked());
        // It holds while the main window moves on, and goes with another file.
        runItem(f.w, "mnuNaechsteFrequenz");
        QCOMPARE(r(), 36.09);
        f.open(sweep("dipole_resonance_21.out"));
        QVERIFY(!quelle->menuAction()->isVisible());
    }
};

QTEST_MAIN(tst_FrequencyWindow)
#include "tst_frequencywindow.moc"
