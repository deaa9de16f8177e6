// Where the cuts of a 3-D table lie, as a user meets it in the window: status
// panel 3, the dialog "Schnitte wählen…" (scripted, never shown), the keys
// that step the ring and turn the plane, and the way back to the maximum.
#include "MainCommands.h"
#include "StatusBar.h"
#include "TestSupport.h"
#include "frmHaupt.h"
#include "frmSchnitte.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace {

QAction* item(frmHaupt& w, const char* name) { return w.findChild<QAction*>(QString::fromUtf8(name)); }

// Two frequencies of a grid theta 0..90 step 30, phi 0..270 step 90 whose
// maximum moves: at 14 MHz on the ring theta 60 toward phi 90, at 15 MHz on
// theta 30 toward phi 180.
QByteArray zweiFrequenzen()
{
    QByteArray t = "                            FINITE GROUND - SOMMERFELD SOLUTION\n";
    for (const auto& [mhz, theta, phi] : {std::tuple{"1.4000E+01", 60, 90}, std::tuple{"1.5000E+01", 30, 180}}) {
        t += QByteArray("  FREQUENCY : ") + mhz + " MHz\n DEGREES   DEGREES        DB       DB       DB\n";
        for (int p = 0; p < 360; p += 90)
            for (int th = 0; th <= 90; th += 30) {
                const double g = th == theta && p == phi ? 9.0 : th / 30.0 + p / 100.0;
                t += QString::asprintf("%8.2f  %8.2f  %8.2f  %8.2f  %8.2f\n", double(th), double(p), g, g, g).toLatin1();
            }
        t += "\n";
    }
    return t;
}

struct Window {
    frmHaupt w;
    ScriptedDialogs& dialogs = scriptDialogs(w.commands().dialog());
    MessageRecorder messages;

    explicit Window(const QString& pfad)
    {
        w.show();  // keys reach an active window only
        QVERIFY(QTest::qWaitForWindowActive(&w));
        dialogs.answers << pfad;
        item(w, "mnuDateiÖffnen")->trigger();
    }
    // Panel 3 (frequency and ring) and panel 6 (plane).
    QString places() { return panel(3) + " | " + panel(6); }
    QString panel(int n) { return w.commands().statusBar().panelText(n); }
    // The text of panel n is not cut off by its box.
    bool fits(int n)
    {
        for (const QLabel* label : w.commands().statusBar().findChildren<QLabel*>())
            if (label->text() == panel(n))
                return label->fontMetrics().horizontalAdvance(label->text()) + label->indent()
                       <= label->contentsRect().width();
        return false;
    }
};

}  // namespace

class tst_CutCommands : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setCutPlaceHandler({}); }

    // The keys step the ring and turn the plane; a chosen cut stays for every
    // frequency; "Schnitte durch das Maximum" goes back.
    void keysStepTheCuts()
    {
        Window f(testData("grids/grid_coarse10_gnd.out"));
        QCOMPARE(f.places(), QString("14.000 MHz, H bei 20° Erhebung | V bei 0° Azimut"));
        const Sweep durchMaximum = f.w.commands().store().GewinnH;
        for (const auto& [taste, text] :
             {std::pair{Qt::Key_Up, "14.000 MHz, H bei 30° Erhebung | V bei 0° Azimut"},
              std::pair{Qt::Key_Up, "14.000 MHz, H bei 40° Erhebung | V bei 0° Azimut"},
              std::pair{Qt::Key_Down, "14.000 MHz, H bei 30° Erhebung | V bei 0° Azimut"},
              std::pair{Qt::Key_Left, "14.000 MHz, H bei 30° Erhebung | V bei 350° Azimut"},
              std::pair{Qt::Key_Right, "14.000 MHz, H bei 30° Erhebung | V bei 0° Azimut"},
              std::pair{Qt::Key_Right, "14.000 MHz, H bei 30° Erhebung | V bei 10° Azimut"}}) {
            QTest::keyClick(&f.w, taste, Qt::ControlModifier);
            QCOMPARE(f.places(), QString(text));
            QVERIFY(f.fits(3) && f.fits(6));
        }
        QVERIFY(f.w.commands().store().GewinnH != durchMaximum);
        QTest::keyClick(&f.w, Qt::Key_PageDown);
        QCOMPARE(f.places(), QString("14.150 MHz, H bei 30° Erhebung | V bei 10° Azimut"));
        item(f.w, "mnuSchnitteMaximum")->trigger();
        QCOMPARE(f.places(), QString("14.150 MHz, H bei 20° Erhebung | V bei 0° Azimut"));
        QVERIFY(f.messages.texts.isEmpty());
    }

    // Nothing chosen, each frequency is cut through its own maximum; a chosen
    // cut stays where it was put; a new file starts at its maximum again.
    void frequenciesFollowTheMaximumUntilACutIsChosen()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath("zwei.out");
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(zweiFrequenzen());
        datei.close();
        Window f(pfad);
        QCOMPARE(f.places(), QString("14.000 MHz, H bei 30° Erhebung | V bei 90° Azimut"));
        QTest::keyClick(&f.w, Qt::Key_PageDown);
        QCOMPARE(f.places(), QString("15.000 MHz, H bei 60° Erhebung | V bei 180° Azimut"));
        QCOMPARE(f.w.commands().store().MaxGewinn, 9.0f);
        setCutPlaceHandler([](const CutPlace& jetzt) -> std::optional<CutPlace> {
            if (jetzt.elevation != 60 || jetzt.azimuth != 180)
                return std::nullopt;
            return CutPlace{44, 97};
        });
        item(f.w, "mnuSchnitte")->trigger();
        QCOMPARE(f.places(), QString("15.000 MHz, H bei 30° Erhebung | V bei 90° Azimut"));
        QTest::keyClick(&f.w, Qt::Key_PageUp);
        QCOMPARE(f.places(), QString("14.000 MHz, H bei 30° Erhebung | V bei 90° Azimut"));
        setCutPlaceHandler([](const CutPlace&) { return std::nullopt; });  // cancelled: nothing changes
        item(f.w, "mnuSchnitte")->trigger();
        QCOMPARE(f.places(), QString("14.000 MHz, H bei 30° Erhebung | V bei 90° Azimut"));
        QTest::keyClick(&f.w, Qt::Key_Up, Qt::ControlModifier);
        f.dialogs.answers << pfad;
        item(f.w, "mnuDateiÖffnen")->trigger();
        QCOMPARE(f.places(), QString("14.000 MHz, H bei 30° Erhebung | V bei 90° Azimut"));
    }

    // True cuts have no grid: the commands are greyed and do nothing.
    void trueCutsKeepTheirCommandsGreyed()
    {
        Window f(testData("runs/yagi3_sweep_gnd_2fr.out"));
        const PatternStore vorher = f.w.commands().store();
        for (const char* name : {"mnuSchnitte", "mnuSchnitteMaximum", "mnuRingHoeher", "mnuRingTiefer",
                                 "mnuEbeneWeiter", "mnuEbeneZurueck"})
            QVERIFY2(!item(f.w, name)->isEnabled(), name);
        f.w.commands().ringUp();
        f.w.commands().mnuSchnitte_Click();
        QVERIFY(f.w.commands().store() == vorher);
        QCOMPARE(f.places(), QString("14.000 MHz | "));
        QVERIFY(f.w.findChild<QMenu*>("mnuEbene")->actions().contains(item(f.w, "mnuSchnitte")));
    }

    // The dialog's fields are reachable by name, named for assistive tools,
    // and give what was typed.
    void dialogFields()
    {
        frmSchnitte d(nullptr, {15, 180});
        QCOMPARE(d.objectName(), QString("frmSchnitte"));
        QCOMPARE(d.windowTitle(), QString("Schnitte wählen"));
        auto* erhebung = d.findChild<QDoubleSpinBox*>("txtErhebung");
        auto* azimut = d.findChild<QDoubleSpinBox*>("txtAzimut");
        QVERIFY(erhebung && azimut);
        QCOMPARE(erhebung->accessibleName(), QString("Erhebung des H-Schnitts"));
        QCOMPARE(azimut->accessibleName(), QString("Azimut des V-Schnitts"));
        QCOMPARE(erhebung->value(), 15.0);
        erhebung->setValue(95);  // beyond the zenith: held at 90
        azimut->setValue(7.5);
        QCOMPARE(d.place().elevation, 90.0);
        QCOMPARE(d.place().azimuth, 7.5);
    }
};

QTEST_MAIN(tst_CutCommands)
#include "tst_cutcommands.moc"
