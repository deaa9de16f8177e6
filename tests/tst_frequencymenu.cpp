// The "Frequenz" menu of a whole engine run, as a user meets it: its items and
// marks, Page Up and Page Down, status panel 3, and the comparison kept at
// the main pattern's frequency.
#include "Canvas.h"
#include "CanvasLabel.h"
#include "MainCommands.h"
#include "Palette.h"
#include "StatusBar.h"
#include "TestSupport.h"
#include "frmHaupt.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace {

QAction* item(frmHaupt& w, const QString& name) { return w.findChild<QAction*>(name); }

QMenu* frequenzMenu(frmHaupt& w) { return w.findChild<QMenu*>(QStringLiteral("mnuFrequenz")); }

// The frequency items of the menu with a "*" before the one checked, or empty when the menu is not there.
QStringList shown(frmHaupt& w)
{
    QMenu* m = frequenzMenu(w);
    if (!m->menuAction()->isVisible())
        return {};
    QStringList out;
    for (QAction* a : m->actions())
        if (a->objectName().startsWith(QLatin1String("mnuFrequenz_")))
            out << (a->isChecked() ? "*" : "") + a->text();
    return out;
}

QString runs(const char* name) { return testData(QStringLiteral("runs/") + QLatin1String(name)); }

struct Window {
    frmHaupt w;
    ScriptedDialogs& dialogs = scriptDialogs(w.commands().dialog());
    MessageRecorder messages;

    void open(const QString& pfad, const char* command = "mnuDateiÖffnen")
    {
        dialogs.answers << pfad;
        item(w, QString::fromUtf8(command))->trigger();
    }
    QString panel3() { return w.commands().statusBar().panelText(3); }
    QString caption(CanvasLabel* DiagramLabels::*label) { return (w.commands().labels().*label)->text(); }
};

}  // namespace

class tst_FrequencyMenu : public QObject {
    Q_OBJECT
private slots:
    void menuOfAThreeFrequencyRun()
    {
        Window f;
        f.open(runs("yagi3_sweep_gnd_2fr.out"));
        QCOMPARE(shown(f.w), (QStringList{"*14.000 MHz", "14.150 MHz", "14.300 MHz"}));
        QCOMPARE(f.panel3(), QString("14.000 MHz"));
        QCOMPARE(f.caption(&DiagramLabels::LabelGewinn), QString("Gewinn =  10.5 dBd "));
        QCOMPARE(f.caption(&DiagramLabels::Label_3DB_H), QString(" H-Diagramm -3dB =  65°"));
        const QImage vorher = f.w.commands().canvas().image().copy();

        item(f.w, "mnuFrequenz_2")->trigger();
        QCOMPARE(shown(f.w), (QStringList{"14.000 MHz", "14.150 MHz", "*14.300 MHz"}));
        QCOMPARE(f.panel3(), QString("14.300 MHz"));
        QCOMPARE(f.caption(&DiagramLabels::LabelGewinn), QString("Gewinn =  10.9 dBd "));
        QCOMPARE(f.caption(&DiagramLabels::Label_3DB_H), QString(" H-Diagramm -3dB =  63°"));
        QVERIFY(f.w.commands().canvas().image() != vorher);
        QCOMPARE(f.w.commands().store().MaxGewinn, 13.11f);

        item(f.w, "mnuFrequenz_0")->trigger();
        QVERIFY(f.w.commands().canvas().image() == vorher);  // the same frequency draws the same picture
        QVERIFY(f.messages.texts.isEmpty());
    }

    // A NEC-4 listing that runs one frequency over two grounds: an item for each.
    void oneFrequencyOverTwoGrounds()
    {
        Window f;
        f.open(testData("engines/nec4_dipole_two_grounds.out"));
        QCOMPARE(shown(f.w), (QStringList{"*7.000 MHz, Boden 1", "7.000 MHz, Boden 2"}));
        QCOMPARE(f.panel3(), QString("7.000 MHz, Boden 1, ohne H-Diagramm"));
        QCOMPARE(f.w.commands().store().MaxGewinn, 7.09f);
        item(f.w, "mnuFrequenz_1")->trigger();
        QCOMPARE(shown(f.w), (QStringList{"7.000 MHz, Boden 1", "*7.000 MHz, Boden 2"}));
        QCOMPARE(f.w.commands().store().MaxGewinn, 5.92f);
        QVERIFY(f.messages.texts.isEmpty());
    }

    void pageKeysStepThroughTheFrequencies()
    {
        Window f;
        f.w.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.w));
        f.open(runs("yagi3_sweep_gnd_2fr.out"));
        const struct {
            Qt::Key key;
            const char* shown;
        } steps[] = {{Qt::Key_PageUp, "14.000 MHz"},   {Qt::Key_PageDown, "14.150 MHz"},
                     {Qt::Key_PageDown, "14.300 MHz"}, {Qt::Key_PageDown, "14.300 MHz"},
                     {Qt::Key_PageUp, "14.150 MHz"}};
        for (const auto& s : steps) {
            QTest::keyClick(&f.w, s.key);
            QCOMPARE(f.panel3(), QString(s.shown));
            QVERIFY(shown(f.w).contains("*" + QString(s.shown)));
        }
    }

    // The first frequency of this run holds the vertical cut alone: no H trace,
    // no H width (a dash), and panel 3 says so.
    void aFrequencyWithoutItsAzimuthCut()
    {
        Window f;
        f.open(runs("yagi3_sweep_gnd.out"));
        QCOMPARE(f.panel3(), QString("14.000 MHz, ohne H-Diagramm"));
        QVERIFY(!hasPixel(f.w.commands().canvas().image(), qbColor(1)));
        QCOMPARE(f.caption(&DiagramLabels::Label_3DB_H), QString(" H-Diagramm -3dB = –"));
        QCOMPARE(f.caption(&DiagramLabels::Label_3dB_V), QString("V-Diagramm -3dB =  21° "));
        item(f.w, "mnuFrequenz_2")->trigger();
        QCOMPARE(f.panel3(), QString("14.300 MHz"));
        QVERIFY(hasPixel(f.w.commands().canvas().image(), qbColor(1)));
    }

    void filesOfOneFrequencyShowNoMenu_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("panel3");
        QTest::newRow("NEC81 listing") << testData("nec81/yagi3_14_fs361.out") << "";
        QTest::newRow("engine listing") << testData("nec2c/yagi3_14_gnd.out") << "14.150 MHz";
        QTest::newRow("one cut alone") << runs("dipole_azimuth_only.out") << "14.200 MHz, ohne V-Diagramm";
        QTest::newRow("NEC81 plot file") << testData("nec81/dipole14_fs181.plt") << "";
    }
    void filesOfOneFrequencyShowNoMenu()
    {
        QFETCH(QString, datei);
        QFETCH(QString, panel3);
        Window f;
        f.open(runs("yagi3_sweep_gnd_2fr.out"));
        f.open(datei);
        QCOMPARE(shown(f.w), QStringList());
        QCOMPARE(f.panel3(), panel3);
    }

    // A plot file without its deck: the frequencies are numbered.
    void plotFileAloneNumbersItsFrequencies()
    {
        QTemporaryDir dir;
        const QString allein = dir.filePath("yagi3_sweep_gnd_2fr.plt");
        QVERIFY(QFile::copy(runs("yagi3_sweep_gnd_2fr.plt"), allein));
        Window f;
        f.open(allein);
        QCOMPARE(shown(f.w), (QStringList{"*1", "2", "3"}));
        QCOMPARE(f.panel3(), QString("Frequenz 1"));
        f.open(runs("yagi3_sweep_gnd_2fr.plt"));
        QCOMPARE(shown(f.w), (QStringList{"*14.000 MHz", "14.150 MHz", "14.300 MHz"}));
    }

    // With a comparison shown, a choice of frequency shows it at the same one.
    void comparisonAtTheSameFrequency()
    {
        Window f;
        f.open(runs("yagi3_sweep_gnd_2fr.out"));
        item(f.w, "mnuFrequenz_2")->trigger();
        f.open(runs("yagi3_sweep_gnd.out"), "mnuDateiVergleichen");
        QCOMPARE(f.w.commands().store().VglMaxGewinn, std::optional(13.11f));
        QCOMPARE(f.caption(&DiagramLabels::LabelGewinnvergleich), QString("Gewinn =  10.9 dBd "));

        item(f.w, "mnuHV")->trigger();
        item(f.w, "mnuFrequenz_1")->trigger();
        QCOMPARE(f.w.commands().store().VglMaxGewinn, std::optional(12.86f));
        QCOMPARE(f.caption(&DiagramLabels::LabelGewinnvergleich), QString("Gewinn =  10.7 dBd "));
        // Drawn again at 14.150 MHz, where the comparison run holds its vertical cut alone.
        QVERIFY(hasPixel(f.w.commands().canvas().image(), qbColor(10)));
        QVERIFY(!hasPixel(f.w.commands().canvas().image(), qbColor(2)));
        QCOMPARE(shown(f.w), (QStringList{"14.000 MHz", "*14.150 MHz", "14.300 MHz"}));
    }

    // A comparison file without the main pattern's frequency shows its first.
    void comparisonWithoutThatFrequency()
    {
        Window f;
        f.open(runs("dipole_sweep_gnd_xq.out"));
        item(f.w, "mnuFrequenz_1")->trigger();
        f.open(runs("yagi3_sweep_gnd_2fr.out"), "mnuDateiVergleichen");
        QCOMPARE(f.w.commands().store().VglMaxGewinn, std::optional(12.66f));
        QCOMPARE(f.panel3(), QString("7.100 MHz, ohne H-Diagramm"));
    }
};

QTEST_MAIN(tst_FrequencyMenu)
#include "tst_frequencymenu.moc"
