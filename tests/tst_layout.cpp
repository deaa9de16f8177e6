// The window as its layout is drawn: the client area, the design sizes of the
// caption labels, and no two visible labels on top of each other in any view,
// in the language the suite starts in (ctest runs it in English too).
#include "ApplicationSetup.h"
#include "Canvas.h"
#include "CanvasLabel.h"
#include "MainCommands.h"
#include "TestSupport.h"
#include "frmHaupt.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include <utility>

namespace {

// The labels the design gives a fixed size (pixels of the canvas).
const std::pair<const char*, QSize> designSizes[] = {
    {"LabelDateiVergleich", {121, 17}}, {"Label_3dB_V", {134, 13}}, {"Label_Beschriftung", {289, 17}}};

// The one overlap the design itself has: the user label's box reaches 9 px into
// the V beamwidth label's box (120 + 289 > 400).
bool designOverlap(const QString& a, const QString& b)
{
    // Order does not matter, because the loops meet the labels in whatever order the canvas holds
    // them. The last condition keeps two labels of the same name from being excused.
    const QStringList pair{QStringLiteral("Label_3dB_V"), QStringLiteral("Label_Beschriftung")};
    return pair.contains(a) && pair.contains(b) && a != b;
}

// The second member is only text for failure messages. With the three planes below this makes nine
// views for each row of data.
const std::pair<ViewMode, const char*> modes[] = {
    {ViewMode::PolarCentred, "centred"}, {ViewMode::PolarOffset, "offset"}, {ViewMode::Cartesian, "cartesian"}};
const std::pair<ViewPlane, const char*> planes[] = {{ViewPlane::H, "H"}, {ViewPlane::V, "V"}, {ViewPlane::HV, "H + V"}};

// Puts name, text, position and size of a label into one line, so a failure in one of many views
// can be understood from the log alone.
QString describe(const CanvasLabel* l)
{
    const QRect r = l->geometry();
    return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
        .arg(l->objectName(), l->text())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

}  // namespace

class tst_Layout : public QObject {
    Q_OBJECT
private slots:
    // The language must be set before the first window is built, since the width of the captions
    // depends on it.
    void initTestCase() { useQtTexts(useUserLanguage()); }

    void clientAreaAsDesigned()
    {
        frmHaupt w;
        // Sizes are settled only when the window is really shown and laid out, so the test waits
        // for that before measuring.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // 8295 x 6735 twips; the menu bar lies above the client area.
        QCOMPARE(w.width(), 553);
        // At 15 twips to the pixel, 8295 gives 553 and 6735 gives 449. The central widget takes
        // the full width, without a margin at the sides.
        QCOMPARE(w.centralWidget()->width(), 553);
        // The status bar belongs to the 449 pixels of the client area, while the menu bar is added
        // on top of them, as the next check has it.
        QCOMPARE(w.centralWidget()->height() + w.statusBar()->height(), 449);
        QCOMPARE(w.height(), w.menuBar()->height() + 449);
        // Titles or panels needing more than 553 pixels would not fit the fixed width. This is
        // where a translation that is too long would show.
        QVERIFY(w.menuBar()->sizeHint().width() <= 553);
        QVERIFY(w.statusBar()->minimumSizeHint().width() <= 553);
    }

    void labelsApartInEveryView_data()
    {
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("comparison");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("userLabel");
        // Each of the three file pairs runs without and with the user label, which gives six rows.
        // The suffix keeps their names distinct.
        for (bool shown : {false, true}) {
            const char* label = shown ? ", user label" : "";
            QTest::addRow("yagi over dipole%s", label)
                << "nec2c/yagi3_14_fs361.out" << "nec2c/dipole14_fs181.out" << "mnudBD" << shown;
            QTest::addRow("dipole over ground yagi, dBi%s", label)
                << "nec2c/dipole14_fs181.out" << "nec81/yagi3_14_gnd.out" << "mnudBi" << shown;
            QTest::addRow("ground yagi over plot file%s", label)
                << "nec81/yagi3_14_gnd.plt" << "nec81/yagi3_14_fs361.plt" << "mnudBD" << shown;
        }
    }
    void labelsApartInEveryView()
    {
        QFETCH(QString, main);
        QFETCH(QString, comparison);
        QFETCH(QString, unit);
        QFETCH(bool, userLabel);
        frmHaupt w;
        MainCommands& c = w.commands();
        ScriptedDialogs& dialogs = scriptDialogs(c.dialog());
        // Both answers are queued at once. The open command takes the first and the compare
        // command the second, so the order here must match the order of the two items below.
        dialogs.answers << testData(main) << testData(comparison);
        runItem(w, "mnuDateiÖffnen");
        // This item is enabled only after a main file has been opened, so it cannot come first.
        runItem(w, "mnuDateiVergleichen");
        runItem(w, qPrintable(unit));
        runItem(w, userLabel ? "mnuSichtbar" : "mnuUnsichtbar");
        QWidget* surface = c.canvas().surface();
        for (const auto& [mode, modeName] : modes) {
            for (const auto& [plane, planeName] : planes) {
                c.selectView(mode, plane);
                // The comparison is run again after each change of view, so the checks below see
                // the labels as that command leaves them.
                runItem(w, "mnuVergleichen");
                const QString view = QStringLiteral("%1, %2: ").arg(QLatin1String(modeName), QLatin1String(planeName));

                // These sizes must hold in each of the nine views, whether or not the label is
                // shown there.
                for (const auto& [name, size] : designSizes) {
                    const auto* l = surface->findChild<CanvasLabel*>(QLatin1String(name));
                    QVERIFY2(l->size() == size, qPrintable(view + describe(l)));
                    // A fixed box does not grow with its text, so the text must fit, for instance
                    // into 121 pixels for LabelDateiVergleich. A longer one would be cut off.
                    QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= size.width(),
                             qPrintable(view + "text cut: " + describe(l)));
                }

                QList<const CanvasLabel*> shown;
                for (const CanvasLabel* l : surface->findChildren<CanvasLabel*>())
                    if (!l->isHidden() && !l->geometry().isEmpty())
                        shown << l;
                // Besides checking the menu item, this shows that the list really collects what is
                // on display.
                QCOMPARE(shown.contains(c.labels().Label_Beschriftung), userLabel);
                for (qsizetype i = 0; i < shown.size(); ++i) {
                    for (qsizetype j = i + 1; j < shown.size(); ++j) {
                        if (designOverlap(shown[i]->objectName(), shown[j]->objectName()))
                            continue;
                        // Boxes that merely touch do not intersect: one ending at column 399 and
                        // one starting at column 400 pass. One shared pixel is enough to fail.
                        QVERIFY2(!shown[i]->geometry().intersects(shown[j]->geometry()),
                                 qPrintable(view + describe(shown[i]) + " overlaps " + describe(shown[j])));
                    }
                }
            }
        }
    }
};

// Supplies the QApplication the window needs and runs each data row as a test of its own.
QTEST_MAIN(tst_Layout)
#include "tst_layout.moc"
