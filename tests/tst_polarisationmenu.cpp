// The polarisation component as a user chooses it in the window: the items
// under "Einheit", greyed for a file with the total alone, the gain caption
// naming the component, and the comparison drawn in the same component.
#include "CanvasLabel.h"
#include "MainCommands.h"
#include "Canvas.h"
#include "StatusBar.h"
#include "TestSupport.h"
#include "frmHaupt.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

namespace {

QAction* item(frmHaupt& w, const char* name) { return w.findChild<QAction*>(QString::fromUtf8(name)); }

const char* const komponenten[] = {"mnuGesamt", "mnuVertikalKomponente", "mnuHorizontalKomponente", "mnuRHCP", "mnuLHCP"};

struct Window {
    frmHaupt w;
    ScriptedDialogs& dialogs = scriptDialogs(w.commands().dialog());
    MessageRecorder messages;

    Window() { w.show(); }
    void open(const QString& pfad)
    {
        dialogs.answers << pfad;
        item(w, "mnuDateiÖffnen")->trigger();
    }
    void compare(const QString& pfad)
    {
        dialogs.answers << pfad;
        item(w, "mnuDateiVergleichen")->trigger();
    }
    QString gain() { return w.commands().labels().LabelGewinn->text(); }
    QString comparisonGain() { return w.commands().labels().LabelGewinnvergleich->text(); }
    QStringList enabled()
    {
        QStringList on;
        for (const char* k : komponenten)
            if (item(w, k)->isEnabled())
                on << k;
        return on;
    }
    QString checked()
    {
        for (const char* k : komponenten)
            if (item(w, k)->isChecked())
                return k;
        return {};
    }
    // Over the zenith of the V plane (straight above the centre of the polar grid).
    QString readoutAtZenith()
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(266, 120), QPointF(266, 120), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(w.commands().canvas().surface(), &move);
        return w.commands().statusBar().panelText(4) + "|" + w.commands().statusBar().panelText(6);
    }
};

}  // namespace

class tst_PolarisationMenu : public QObject {
    Q_OBJECT
private slots:
    // Each component's caption in dBi: the helix's co-polar RHCP near its
    // total, its cross-polar LHCP far below; back to the total as it was.
    void choosingAComponentRedraws_data()
    {
        QTest::addColumn<QString>("komponente");
        QTest::addColumn<QString>("caption");
        QTest::newRow("vertical: the theta part") << "mnuVertikalKomponente" << "Gewinn V =  4.9 dBi ";
        QTest::newRow("horizontal: the phi part") << "mnuHorizontalKomponente" << "Gewinn H =  6 dBi ";
        QTest::newRow("RHCP in dBic") << "mnuRHCP" << "Gewinn RHCP =  8.5 dBic ";
        QTest::newRow("LHCP: the back lobe's") << "mnuLHCP" << "Gewinn LHCP = -5.7 dBic ";
        QTest::newRow("total again") << "mnuGesamt" << "Gewinn =  8.5 dBi ";
    }
    void choosingAComponentRedraws()
    {
        QFETCH(QString, komponente);
        QFETCH(QString, caption);
        Window f;
        f.open(testData("polarisation/helix_rhcp_gnd.out"));
        item(f.w, "mnudBi")->trigger();
        const QString total = f.gain();
        QCOMPARE(f.enabled().size(), 5);
        QCOMPARE(f.checked(), QString("mnuGesamt"));
        item(f.w, "mnuRHCP")->trigger();
        item(f.w, komponente.toUtf8().constData())->trigger();
        QCOMPARE(f.gain(), caption);
        QCOMPARE(f.checked(), komponente);
        QVERIFY(f.messages.texts.isEmpty());
        if (komponente == "mnuGesamt")
            QCOMPARE(f.gain(), total);
    }

    // A NEC81 listing has the total alone: only "Gesamtgewinn" can be chosen,
    // and a component chosen before falls back to it.
    void totalAloneGreysTheComponents()
    {
        Window f;
        f.open(testData("polarisation/helix_rhcp_gnd.out"));
        item(f.w, "mnuRHCP")->trigger();
        f.open(testData("nec81/dipole14_fs181.out"));
        QCOMPARE(f.enabled(), QStringList{"mnuGesamt"});
        QCOMPARE(f.checked(), QString("mnuGesamt"));
        QVERIFY(!f.gain().contains("RHCP"));
    }

    // Under the mouse: the ellipse of the component's direction, in the plane's panel.
    void readoutGivesTheAxialRatio_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("komponente");
        QTest::addColumn<QString>("readout");
        QTest::newRow("right-hand helix") << "helix_rhcp_gnd.out" << "mnuRHCP" << " 90° |AV 1.3 dB rechts";
        QTest::newRow("left-hand helix, its cross-polar") << "helix_lhcp_gnd.out" << "mnuRHCP" << " 90° |AV 1.3 dB links";
        QTest::newRow("the total: no ellipse") << "helix_rhcp_gnd.out" << "mnuGesamt" << " 90° |";
    }
    void readoutGivesTheAxialRatio()
    {
        QFETCH(QString, datei);
        QFETCH(QString, komponente);
        QFETCH(QString, readout);
        Window f;
        f.open(testData("polarisation/" + datei));
        item(f.w, "mnuvertikal")->trigger();
        item(f.w, komponente.toUtf8().constData())->trigger();
        QCOMPARE(f.readoutAtZenith(), readout);
    }

    // The comparison file follows the main file's component.
    void comparisonShowsTheSameComponent()
    {
        Window f;
        f.open(testData("polarisation/helix_rhcp_gnd.out"));
        item(f.w, "mnudBi")->trigger();
        f.compare(testData("polarisation/helix_lhcp_gnd.out"));
        item(f.w, "mnuLHCP")->trigger();
        QCOMPARE(f.gain(), QString("Gewinn LHCP = -5.7 dBic "));
        QCOMPARE(f.comparisonGain(), QString("Gewinn LHCP =  8.5 dBic "));
    }
};

QTEST_MAIN(tst_PolarisationMenu)
#include "tst_polarisationmenu.moc"
