/*
 * Checks the angle and level shown for the mouse position over the diagram, at two depths. The
 * reading tests call cursorReading with a scale, radius and canvas size and turn the result into
 * text with angleText and levelText. The window tests send a mouse move to the canvas of a
 * frmHaupt and read status panels 4 (angle) and 5 (level). The move comes last there, after any
 * file is opened and any view is set, because the panels are read as that move leaves them.
 */
#include "Canvas.h"
#include "CursorReadout.h"
#include "TestSupport.h"
#include "StatusBar.h"
#include "MainCommands.h"
#include "frmHaupt.h"

#include <QAction>
#include <QMouseEvent>
#include <QTest>

namespace {

const QString yagi = QStringLiteral(LOBARA_TEST_DATA "/nec81/yagi3_14_fs361.plt");

void bewegen(frmHaupt& w, int x, int y)
{
    // The position is in the canvas's own coordinates. sendEvent delivers at once, so the caller
    // can read the panels on its next line.
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), QPointF(x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.commands().canvas().surface(), &move);
}

// Sets the marks and radius a view command leaves behind.
void ansicht(frmHaupt& w, const QString& view)
{
    // The marks are written straight into the ViewState, without the menu commands, so each call
    // also clears those of the view before it.
    ViewState& v = w.commands().view();
    v.Polar_z = view == "centred";
    v.Polar_v = view == "offset";
    // Matches both cartesian names; HV then tells two panels from one.
    v.Kartesisch = view.startsWith("cartesian");
    const bool hv = view == "cartesian H + V";
    v.HV = hv;
    v.Horizontal = !hv;
    v.vertikal = false;
    w.commands().store().Radius = view == "offset" ? 440 : 200;
}

}  // namespace

Q_DECLARE_METATYPE(ReadoutScale)

class tst_CursorReadout : public QObject {
    Q_OBJECT
private slots:
    void reading_data()
    {
        QTest::addColumn<ReadoutScale>("scale");
        QTest::addColumn<float>("radius");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("level");
        // In the texts a blank stands in the place of the minus sign from zero upward. Levels are
        // rounded down to a tenth and lose the zero before the point, so -0.02 dB reads "-.1dB".
        const auto P = ReadoutScale::Polar;
        const auto K = ReadoutScale::Cartesian;
        const auto HV = ReadoutScale::CartesianHV;
        // The centre of a 533 by 413 area is 266.5, 206.5. Here dx = 99.5, and 20 * log10(99.5 /
        // 200) = -6.06, rounded down to -6.1.
        QTest::newRow("centred, right of the centre") << P << 200.f << 533.f << 413.f << 366.f << 206.f << " 0° " << "-6.1dB";
        // dx = -100.5 and dy = 0.5 give 179.7 degrees, cut to 179.
        QTest::newRow("centred, left of the centre") << P << 200.f << 533.f << 413.f << 166.f << 206.f << " 179° " << "-6dB";
        // 199.5 / 200 is -0.02 dB; one pixel further the distance exceeds the radius and the level
        // is held at 0.
        QTest::newRow("centred, just inside 0 dB") << P << 200.f << 533.f << 413.f << 466.f << 206.f << " 0° " << "-.1dB";
        QTest::newRow("centred, on the 0 dB circle") << P << 200.f << 533.f << 413.f << 467.f << 206.f << " 0° " << " 0dB";
        QTest::newRow("centred, far outside reads 0 dB") << P << 200.f << 533.f << 413.f << 0.f << 0.f << " 142° " << " 0dB";
        QTest::newRow("centred, next to the centre") << P << 200.f << 533.f << 413.f << 267.f << 207.f << " 315° " << "-49.1dB";
        QTest::newRow("centred, upper right is 45") << P << 200.f << 533.f << 413.f << 300.f << 173.f << " 45° " << "-12.6dB";
        QTest::newRow("centred, lower left is 225") << P << 200.f << 533.f << 413.f << 233.f << 240.f << " 225° " << "-12.6dB";
        // The offset centre lies 180 pixels further left, at 86.5: 113.5 / 440 gives -11.77 dB.
        QTest::newRow("offset, inside") << P << 440.f << 533.f << 413.f << 200.f << 206.f << " 0° " << "-11.8dB";
        QTest::newRow("offset, just inside 0 dB") << P << 440.f << 533.f << 413.f << 526.f << 206.f << " 0° " << "-.1dB";
        QTest::newRow("offset, on the 0 dB circle") << P << 440.f << 533.f << 413.f << 527.f << 206.f << " 0° " << " 0dB";
        QTest::newRow("offset, near the top") << P << 440.f << 533.f << 413.f << 87.f << 0.f << " 89° " << "-6.6dB";
        // With an even size the centre falls on a whole pixel, so dx can be exactly 0; straight up
        // and down must still give 90 and 270.
        QTest::newRow("even area, straight above") << P << 200.f << 532.f << 412.f << 266.f << 100.f << " 90° " << "-5.6dB";
        QTest::newRow("even area, straight below") << P << 200.f << 532.f << 412.f << 266.f << 300.f << " 270° " << "-6.6dB";
        QTest::newRow("even area, straight above, outside") << P << 200.f << 532.f << 412.f << 266.f << 0.f << " 90° " << " 0dB";
        QTest::newRow("even area, offset, straight below") << P << 440.f << 532.f << 412.f << 86.f << 300.f << " 270° " << "-13.5dB";
        // Distance 0 has no logarithm; the reading is held at -100 dB.
        QTest::newRow("even area, the centre itself") << P << 200.f << 532.f << 412.f << 266.f << 206.f << " 0° " << "-100dB";
        // One plane has its origin at 265, 60, with 240 pixels for 180 degrees and 8 pixels for a
        // dB. So y = 380, 320 pixels down, is -40 dB.
        QTest::newRow("one plane, origin") << K << 200.f << 533.f << 413.f << 265.f << 60.f << " 0° " << " 0dB";
        QTest::newRow("one plane, lower left") << K << 200.f << 533.f << 413.f << 25.f << 380.f << "-180° " << "-40dB";
        QTest::newRow("one plane, below the axis stays -40") << K << 200.f << 533.f << 413.f << 505.f << 400.f << " 180° " << "-40dB";
        QTest::newRow("one plane, above the 0 dB row") << K << 200.f << 533.f << 413.f << 300.f << 52.f << " 26° " << " 1dB";
        // One pixel left is -0.75 degrees and one pixel down -0.125 dB; both are rounded down, not
        // toward zero.
        QTest::newRow("one plane, floor below zero") << K << 200.f << 533.f << 413.f << 264.f << 61.f << "-1° " << "-.2dB";
        QTest::newRow("H + V, H origin") << HV << 200.f << 533.f << 413.f << 20.f << 60.f << " 0° " << " 0dB";
        QTest::newRow("H + V, end of H panel") << HV << 200.f << 533.f << 413.f << 260.f << 100.f << " 180° " << "-5dB";
        QTest::newRow("H + V, last H column") << HV << 200.f << 533.f << 413.f << 277.f << 100.f << " 192° " << "-5dB";
        // V has its origin at 277, yet column 277 still counts as H: (277 - 20) * 0.75 = 192.75.
        // From 278 on V reads, starting with 0.75, cut to 0.
        QTest::newRow("H + V, first V column") << HV << 200.f << 533.f << 413.f << 278.f << 100.f << " 0° " << "-5dB";
        QTest::newRow("H + V, end of V panel") << HV << 200.f << 533.f << 413.f << 517.f << 100.f << " 180° " << "-5dB";
        QTest::newRow("H + V, left of H origin") << HV << 200.f << 533.f << 413.f << 10.f << 100.f << "-8° " << "-5dB";
    }
    void reading()
    {
        QFETCH(ReadoutScale, scale);
        QFETCH(float, radius);
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, x);
        QFETCH(float, y);
        const CursorReading r = cursorReading(x, y, scale, radius, width, height);
        QTEST(angleText(r.angle), "angle");
        QTEST(levelText(r.level), "level");
    }

    void everyPixelGivesNumbers()
    {
        // 532 by 412 puts both centres on whole pixels, x = 266 and x = 86, so the loops pass over
        // distance 0; they also reach a few pixels past every edge.
        for (float radius : {200.f, 440.f})
            for (int x = -5; x < 540; ++x)
                for (int y = -5; y < 420; ++y) {
                    const CursorReading r = cursorReading(x, y, ReadoutScale::Polar, radius, 532, 412);
                    QVERIFY(std::isfinite(r.angle) && std::isfinite(r.level));
                    QVERIFY(r.angle >= 0 && r.angle <= 360);
                    QVERIFY(r.level <= 0 && r.level >= -100);
                }
        // A drag with a button held reports positions far off the canvas.
        for (float y : {-1e7f, 1e7f, -3e4f}) {
            // Half a pixel of dx hardly counts at these distances: far above reads about 90, far
            // below about 270.
            const CursorReading r = cursorReading(267, y, ReadoutScale::Polar, 200, 533, 413);
            QCOMPARE(levelText(r.level), QString(" 0dB"));
            QVERIFY(r.angle >= 89 && r.angle <= 270);
        }
    }

    void panels_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("level");
        // Every row repeats a position from reading_data for a 533 by 413 area, so the canvas in
        // the window has to give the same texts at that size.
        QTest::newRow("centred") << "centred" << 366 << 206 << " 0° " << "-6.1dB";
        QTest::newRow("centred, above right is 45") << "centred" << 300 << 173 << " 45° " << "-12.6dB";
        QTest::newRow("centred, below right is 315") << "centred" << 267 << 207 << " 315° " << "-49.1dB";
        QTest::newRow("offset") << "offset" << 200 << 206 << " 0° " << "-11.8dB";
        QTest::newRow("offset, outside") << "offset" << 527 << 206 << " 0° " << " 0dB";
        QTest::newRow("one plane") << "cartesian" << 300 << 52 << " 26° " << " 1dB";
        QTest::newRow("one plane, negative") << "cartesian" << 264 << 61 << "-1° " << "-.2dB";
        QTest::newRow("H + V, H panel") << "cartesian H + V" << 277 << 100 << " 192° " << "-5dB";
        QTest::newRow("H + V, V panel") << "cartesian H + V" << 278 << 100 << " 0° " << "-5dB";
        QTest::newRow("H + V, left edge") << "cartesian H + V" << 10 << 100 << "-8° " << "-5dB";
    }
    void panels()
    {
        QFETCH(QString, view);
        QFETCH(int, x);
        QFETCH(int, y);
        frmHaupt w;
        MainCommands& c = w.commands();
        // The answer must be in place before the command runs, as the command asks the dialog for
        // the file.
        scriptDialogs(c.dialog()).answers << yagi;
        c.mnuDateiOeffnen_Click();
        ansicht(w, view);
        bewegen(w, x, y);
        QTEST(c.statusBar().panelText(4), "angle");
        QTEST(c.statusBar().panelText(5), "level");
    }

    void noFileNoReadout()
    {
        frmHaupt w;
        MainCommands& c = w.commands();
        for (const char* view : {"centred", "offset", "cartesian", "cartesian H + V"}) {
            ansicht(w, view);
            bewegen(w, 300, 52);
            // Without a pattern the panels show their units and no numbers.
            QCOMPARE(c.statusBar().panelText(4), QString("° "));
            QCOMPARE(c.statusBar().panelText(5), QString("dB"));
        }
    }

    void cancelledOpenKeepsTheReadout()
    {
        frmHaupt w;
        MainCommands& c = w.commands();
        // The empty string answers the second dialog and stands for a cancel.
        scriptDialogs(c.dialog()).answers << yagi << QString();
        runItem(w, "mnuDateiÖffnen");
        // A move to another spot first, so that the texts checked at the end cannot be left over
        // from before the cancelled open.
        bewegen(w, 267, 207);
        const QString elsewhere = c.statusBar().panelText(4);
        runItem(w, "mnuDateiÖffnen");
        bewegen(w, 366, 206);
        QVERIFY(elsewhere != QString(" 0° "));
        QCOMPARE(c.statusBar().panelText(4), QString(" 0° "));
        QCOMPARE(c.statusBar().panelText(5), QString("-6.1dB"));
    }
};

// The tests build real windows, which need a QApplication.
QTEST_MAIN(tst_CursorReadout)
#include "tst_cursorreadout.moc"
