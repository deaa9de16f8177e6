/*
 * Drives the main window through its menu commands and checks what each leaves behind: the marked
 * menu items, the scale labels with their positions, the pixels of the canvas and the captions.
 * Each test row gets a new window from init(), with scripted answers for the file dialog, and
 * cleanup() fails the row if a message was reported. run() turns words from the data tables into
 * commands, so a row can put the window into a state before the command under test. The picture is
 * then compared with one that reference() draws by choosing mode and plane directly.
 */
#include "Canvas.h"
#include "CanvasLabel.h"
#include "CommandByName.h"
#include "MessageBox.h"
#include "Palette.h"
#include "TestSupport.h"
#include "MainCommands.h"
#include "frmHaupt.h"

#include <QTest>

namespace {

// The two files differ in sweep: the yagi covers the full circle, the dipole half of it, which the
// program completes. The word "open" in a setup stands for the yagi.
const QString yagi = QStringLiteral(LOBARA_TEST_DATA "/nec81/yagi3_14_fs361.plt");
const QString dipol = QStringLiteral(LOBARA_TEST_DATA "/nec81/dipole14_fs181.out");

// Trace colours: blau for the horizontal plane, rot for the vertical one. Tests look for exactly
// these values, so a trace drawn in a blended shade would not be found.
const QRgb blau = qbColor(1);
const QRgb rot = qbColor(4);

// The scale labels of each view, as "name@left,top" in a fixed order.
const QString skalaZentriert = QStringLiteral(
    "LabelM3@402,200 LabelM10@318,200 LabelM16@288,200 LabelWI_0@470,200 LabelWI_1@410,50 LabelWI_3@108,50 "
    "LabelWI_4@40,200 LabelWI_5@103,350 LabelWI_7@410,350");
// The offset view has gain labels alone. An angle label left over from another view would lengthen
// the string from visibleScale() and fail the comparison.
const QString skalaVersetzt =
    QStringLiteral("LabelM3@390,199 LabelM10@213,199 LabelM16@145,199 LabelM25@100,199");
// One panel: LabelWI_0 to 4 run right from the middle and LabelWI_8 to 11 run left from it.
// LabelWI_5 to 7 are missing here and so must be hidden.
const QString skalaKart = QStringLiteral(
    "LabelWI_0@262,385 LabelWI_1@319,385 LabelWI_2@379,385 LabelWI_3@437,385 LabelWI_4@496,385 "
    "LabelWI_8@195,385 LabelWI_9@137,385 LabelWI_10@72,385 LabelWI_11@12,385 "
    "LabelDB_0@14,53 LabelDB_1@10,94 LabelDB_2@5,134 LabelDB_3@5,174 LabelDB_4@5,214 LabelDB_5@5,254 "
    "LabelDB_6@5,294 LabelDB_7@5,334");
// Two panels: LabelWI serves the right one and LabelWI2 the left one. The LabelDB column stands 5
// pixels further left than with one panel, for example LabelDB_0 at 9 instead of 14.
const QString skalaKartHV = QStringLiteral(
    "LabelWI_0@274,385 LabelWI_1@330,385 LabelWI_2@390,385 LabelWI_3@448,385 LabelWI_4@507,385 "
    "LabelWI2_0@16,385 LabelWI2_1@74,385 LabelWI2_2@134,385 LabelWI2_3@190,385 LabelWI2_4@250,385 "
    "LabelDB_0@9,53 LabelDB_1@5,94 LabelDB_2@0,134 LabelDB_3@0,174 LabelDB_4@0,214 LabelDB_5@0,254 "
    "LabelDB_6@0,294 LabelDB_7@0,334");

// A name outside the four gives an empty string, which equals visibleScale() when no label shows.
// A misspelt name in a table therefore demands that all labels are hidden.
QString skala(const QString& name)
{
    if (name == QLatin1String("zentriert"))
        return skalaZentriert;
    if (name == QLatin1String("versetzt"))
        return skalaVersetzt;
    if (name == QLatin1String("kart"))
        return skalaKart;
    if (name == QLatin1String("kartHV"))
        return skalaKartHV;
    return {};
}

}  // namespace

class tst_Views : public QObject {
    Q_OBJECT

    std::unique_ptr<frmHaupt> window;
    MainCommands& commands() { return window->commands(); }
    // Not owned here. init() fetches it again for each window, because it comes from that window's
    // dialog object.
    ScriptedDialogs* dialogs = nullptr;
    QStringList messages;

    // The answer has to be queued before the command runs, since the command asks for the path
    // while it is running.
    void open(const QString& path)
    {
        dialogs->answers << path;
        commands().mnuDateiOeffnen_Click();
    }

    // "open" opens the yagi, any other word runs the command of the menu item of that name.
    void run(const QString& words)
    {
        // Empty parts are skipped, so an empty setup runs nothing and leaves the window as init()
        // made it.
        for (const QString& c : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (c == QLatin1String("open")) {
                open(yagi);
                continue;
            }
            const Command command = commandNamed(c);
            // On an unknown word QVERIFY2 records the failure but leaves just run(), so the
            // calling test goes on with the remaining words undone.
            QVERIFY2(command, qPrintable(c));
            (commands().*command)();
        }
    }

    // Names of the marked items in the order of the table below, not in the order they were
    // chosen. Expected strings must keep that order, as in "mnuPolar_z mnuHorizontal mnuvertikal".
    QString marks()
    {
        const ViewState& v = commands().view();
        const std::pair<const char*, bool> items[] = {{"mnuPolar_z", v.Polar_z},     {"mnuPolar_v", v.Polar_v},
                                                      {"mnuKartesisch", v.Kartesisch}, {"mnuHorizontal", v.Horizontal},
                                                      {"mnuvertikal", v.vertikal},   {"mnuHV", v.HV}};
        QStringList on;
        for (const auto& [name, set] : items)
            if (set)
                on << QLatin1String(name);
        return on.join(QLatin1Char(' '));
    }

    // Builds the same "name@left,top" string as the constants above, label group by label group:
    // LabelM, LabelWI, LabelWI2, LabelDB. The comparison is of whole strings, so one label too
    // many, one missing or one moved by a pixel fails it.
    QString visibleScale()
    {
        const DiagramLabels& l = commands().labels();
        QList<CanvasLabel*> all{l.LabelM3, l.LabelM10, l.LabelM16, l.LabelM25};
        all << QList<CanvasLabel*>(l.LabelWI.begin(), l.LabelWI.end())
            << QList<CanvasLabel*>(l.LabelWI2.begin(), l.LabelWI2.end())
            << QList<CanvasLabel*>(l.LabelDB.begin(), l.LabelDB.end());
        QStringList shown;
        for (CanvasLabel* c : all)
            if (!c->isHidden())
                shown << QStringLiteral("%1@%2,%3").arg(c->objectName()).arg(c->x()).arg(c->y());
        return shown.join(QLatin1Char(' '));
    }

    // The view drawn afresh in the same window, chosen directly rather than by
    // the commands under test.
    QImage reference(const QString& view, const QString& planes)
    {
        // Any name but the two polar ones means cartesian, so the ending of "kart_H" or "kart_HV"
        // has no effect; the plane comes from the second argument alone.
        const ViewMode mode = view == QLatin1String("polar_z")   ? ViewMode::PolarCentred
                              : view == QLatin1String("polar_v") ? ViewMode::PolarOffset
                                                                 : ViewMode::Cartesian;
        const ViewPlane plane = planes == QLatin1String("HV") ? ViewPlane::HV
                                : planes == QLatin1String("V") ? ViewPlane::V
                                                               : ViewPlane::H;
        // This changes the state of the window under test. Marks, labels and picture must have
        // been read before it is called.
        commands().selectView(mode, plane);
        return commands().canvas().image().copy();
    }

private slots:
    void init()
    {
        messages.clear();
        // Set before the window is built, so that messages from its construction are collected as
        // well.
        setMessageHandler([this](const QString& text) { messages << text; });
        window = std::make_unique<frmHaupt>();
        dialogs = &scriptDialogs(commands().dialog());
    }
    void cleanup()
    {
        // The window goes first, while the handler still collects, so a message raised during its
        // destruction fails the test too. The handler holds a pointer to this object and is taken
        // away last.
        window.reset();
        QCOMPARE(messages, QStringList{});
        setMessageHandler({});
    }

    // Each row names the commands that prepare the window, the one under test, and then the
    // expected marks, view, planes and scale. The planes decide which trace colours must appear.
    void viewCommands_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("planes");
        QTest::addColumn<QString>("scale");

        QTest::newRow("centred after open") << "open" << "mnuPolar_z" << "mnuPolar_z mnuHorizontal" << "polar_z"
                                            << "H" << "zentriert";
        QTest::newRow("offset after open") << "open" << "mnuPolar_v" << "mnuPolar_v mnuHorizontal" << "polar_v"
                                           << "H" << "versetzt";
        QTest::newRow("cartesian after open")
            << "open" << "mnuKartesisch" << "mnuKartesisch mnuHorizontal" << "kart_H" << "H" << "kart";
        QTest::newRow("polar vertical keeps the centred scale")
            << "open" << "mnuvertikal" << "mnuPolar_z mnuvertikal" << "polar_z" << "V" << "zentriert";
        QTest::newRow("polar H + V") << "open" << "mnuHV" << "mnuPolar_z mnuHV" << "polar_z" << "HV" << "zentriert";
        QTest::newRow("the checked plane again")
            << "open" << "mnuHorizontal" << "mnuPolar_z mnuHorizontal" << "polar_z" << "H" << "zentriert";
        // A plane command changes the plane and leaves the mode alone: the offset view keeps its
        // own scale and does not fall back to the centred one.
        QTest::newRow("offset then vertical keeps radius and labels")
            << "open mnuPolar_v" << "mnuvertikal" << "mnuPolar_v mnuvertikal" << "polar_v" << "V" << "versetzt";
        QTest::newRow("cartesian back to centred")
            << "open mnuPolar_v mnuKartesisch" << "mnuPolar_z" << "mnuPolar_z mnuHorizontal" << "polar_z" << "H"
            << "zentriert";

        // The open command in a polar mode adds "horizontal" to the plane already checked.
        QTest::newRow("H and V: centred keeps both")
            << "mnuvertikal open" << "mnuPolar_z" << "mnuPolar_z mnuHorizontal mnuvertikal" << "polar_z" << "HV"
            << "zentriert";
        QTest::newRow("H and V: offset keeps both")
            << "mnuvertikal open" << "mnuPolar_v" << "mnuPolar_v mnuHorizontal mnuvertikal" << "polar_v" << "HV"
            << "versetzt";
        // Cartesian draws two panels for the mnuHV mark, not for H and V marked side by side. From
        // that pair it keeps H and drops the mark of V, where the polar commands keep both.
        QTest::newRow("H and V: cartesian keeps H")
            << "mnuvertikal open" << "mnuKartesisch" << "mnuKartesisch mnuHorizontal" << "kart_H" << "H" << "kart";
        QTest::newRow("H and V: horizontal") << "mnuvertikal open" << "mnuHorizontal" << "mnuPolar_z mnuHorizontal"
                                             << "polar_z" << "H" << "zentriert";
        QTest::newRow("H and V: vertical") << "mnuvertikal open" << "mnuvertikal" << "mnuPolar_z mnuvertikal"
                                           << "polar_z" << "V" << "zentriert";
        QTest::newRow("H and V: H + V")
            << "mnuvertikal open" << "mnuHV" << "mnuPolar_z mnuHV" << "polar_z" << "HV" << "zentriert";
        // Opening a file here leaves H marked beside H + V. The view command then clears the
        // single H, unlike the pair H and V above, which stays as it is.
        QTest::newRow("H and H+V: centred keeps H + V")
            << "mnuHV open" << "mnuPolar_z" << "mnuPolar_z mnuHV" << "polar_z" << "HV" << "zentriert";
        QTest::newRow("H and H+V: offset keeps H + V")
            << "mnuHV open" << "mnuPolar_v" << "mnuPolar_v mnuHV" << "polar_v" << "HV" << "versetzt";
        QTest::newRow("H and H+V: cartesian keeps H + V")
            << "mnuHV open" << "mnuKartesisch" << "mnuKartesisch mnuHV" << "kart_HV" << "HV" << "kartHV";
        QTest::newRow("H and H+V: horizontal") << "mnuHV open" << "mnuHorizontal" << "mnuPolar_z mnuHorizontal"
                                               << "polar_z" << "H" << "zentriert";
        QTest::newRow("H and H+V: vertical")
            << "mnuHV open" << "mnuvertikal" << "mnuPolar_z mnuvertikal" << "polar_z" << "V" << "zentriert";
        QTest::newRow("H and H+V: H + V")
            << "mnuHV open" << "mnuHV" << "mnuPolar_z mnuHV" << "polar_z" << "HV" << "zentriert";

        QTest::newRow("cartesian vertical")
            << "open mnuKartesisch" << "mnuvertikal" << "mnuKartesisch mnuvertikal" << "kart_V" << "V" << "kart";
        QTest::newRow("cartesian H + V")
            << "open mnuKartesisch" << "mnuHV" << "mnuKartesisch mnuHV" << "kart_HV" << "HV" << "kartHV";
        QTest::newRow("cartesian again") << "open mnuKartesisch" << "mnuKartesisch" << "mnuKartesisch mnuHorizontal"
                                         << "kart_H" << "H" << "kart";
        QTest::newRow("H + V first, then cartesian")
            << "open mnuHV" << "mnuKartesisch" << "mnuKartesisch mnuHV" << "kart_HV" << "HV" << "kartHV";
        // The left panel has its own labels, LabelWI2, and they must be hidden again here. The
        // "kart" scale contains none of them, so one left showing fails the row.
        QTest::newRow("two panels back to one leaves no left-panel label")
            << "open mnuKartesisch mnuHV" << "mnuHorizontal" << "mnuKartesisch mnuHorizontal" << "kart_H" << "H"
            << "kart";
        QTest::newRow("two panels to vertical") << "open mnuKartesisch mnuHV" << "mnuvertikal"
                                                << "mnuKartesisch mnuvertikal" << "kart_V" << "V" << "kart";
        QTest::newRow("two panels to offset polar") << "open mnuKartesisch mnuHV" << "mnuPolar_v"
                                                    << "mnuPolar_v mnuHV" << "polar_v" << "HV" << "versetzt";
        QTest::newRow("cartesian vertical to centred") << "open mnuKartesisch mnuvertikal" << "mnuPolar_z"
                                                       << "mnuPolar_z mnuvertikal" << "polar_z" << "V" << "zentriert";

        // Before any file: grids and scales, traces from the zero-filled store.
        QTest::newRow("no file: a plane command shows no scale")
            << "" << "mnuHorizontal" << "mnuPolar_z mnuHorizontal" << "polar_z" << "H" << "";
        // Unlike the plane command in the row before, the cartesian command shows its scale
        // without a file.
        QTest::newRow("no file: cartesian scale") << "" << "mnuKartesisch" << "mnuKartesisch mnuHorizontal"
                                                  << "kart_H" << "H" << "kart";
    }
    void viewCommands()
    {
        QFETCH(QString, setup);
        QFETCH(QString, command);
        QFETCH(QString, marks);
        QFETCH(QString, view);
        QFETCH(QString, planes);
        QFETCH(QString, scale);

        run(setup);
        run(command);
        // this-> is needed because the fetched column marks hides the method of the same name.
        QCOMPARE(this->marks(), marks);
        QCOMPARE(visibleScale(), skala(scale));
        // Copied before reference() draws on the same canvas, so the two pictures stay
        // independent.
        const QImage shown = commands().canvas().image().copy();
        // "HV" contains both letters and so requires both colours; "H" requires blue and forbids
        // red. A trace left over from the view before is caught this way.
        QCOMPARE(hasPixel(shown, blau), planes.contains(QLatin1Char('H')));
        QCOMPARE(hasPixel(shown, rot), planes.contains(QLatin1Char('V')));
        QCOMPARE(commands().canvas().drawing().penWidth(), 1);
        // Last, because reference() switches the view. The whole picture must match, so the way
        // the view was reached may leave no trace in it.
        QVERIFY(shown == reference(view, planes));
    }

    void captionsFollowEveryRedraw()
    {
        run(QStringLiteral("open"));
        const QString gewinn = commands().labels().LabelGewinn->caption();
        const QString breiteH = commands().labels().Label_3DB_H->caption();
        QCOMPARE(commands().labels().LabelDatei->caption(), QStringLiteral(" Datei = yagi3_14_fs361.plt"));
        // Without this check, captions that were never filled would agree with each other below
        // and the test would prove nothing.
        QVERIFY(!gewinn.isEmpty() && !breiteH.isEmpty());
        // The commands build on each other in one window: cartesian, then both planes in
        // cartesian, then offset polar with both planes.
        for (const char* c : {"mnuKartesisch", "mnuHV", "mnuPolar_v"}) {
            // Emptied before each command, so that finding the text again proves it was written
            // anew. LabelGewinn is not emptied and is thus shown merely to keep its text.
            commands().labels().LabelDatei->setCaption({});
            commands().labels().Label_3DB_H->setCaption({});
            run(QLatin1String(c));
            QCOMPARE(commands().labels().LabelDatei->caption(), QStringLiteral(" Datei = yagi3_14_fs361.plt"));
            QCOMPARE(commands().labels().LabelGewinn->caption(), gewinn);
            QCOMPARE(commands().labels().Label_3DB_H->caption(), breiteH);
        }
    }

    // The maximum lies on the 0 dB circle in polar and on the 0 dB row (y 60) in
    // cartesian; the nulls at 90 and 270 degrees at the centre and on the axis (y 380).
    void cartesianMatchesPolar_data()
    {
        // In the cartesian view 0 degrees lies near x 265 and a degree is about 4/3 pixel wide: 90
        // degrees is 265 + 120 = 385, 270 degrees is 265 - 120 = 145. A dB is about 8 pixels high,
        // so 28 dB down is near 60 + 224 = 284, and the point expected is at 283.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<QPoint>>("points");
        QTest::newRow("full sweep, back lobe 28 dB down at 180")
            << yagi << QList<QPoint>{{265, 60}, {385, 380}, {145, 380}, {505, 283}};
        QTest::newRow("half sweep, completed")
            << dipol << QList<QPoint>{{265, 60}, {505, 60}, {26, 60}, {385, 380}, {145, 380}};
    }
    void cartesianMatchesPolar()
    {
        QFETCH(QString, file);
        QFETCH(QList<QPoint>, points);
        open(file);
        const QImage polar = commands().canvas().image().copy();
        // The polar centre is at 266,207 and the 0 dB circle has a radius of 200 pixels. The first
        // point is the maximum at the right edge of the circle, the second the nulls at the
        // centre.
        QCOMPARE(polar.pixel(466, 207), blau);
        QCOMPARE(polar.pixel(266, 207), blau);

        commands().mnuKartesisch_Click();
        const QImage kart = commands().canvas().image().copy();
        for (const QPoint p : points)
            QVERIFY2(kart.pixel(p) == blau, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        // Rows count downwards, so the smallest y is the highest point of the trace. It must be
        // exactly the 0 dB row, with nothing drawn above it. If no blue pixel is found, 413
        // remains and the comparison fails.
        int hoechste = 413;
        for (int y = 0; y < kart.height(); ++y)
            for (int x = 0; x < kart.width(); ++x)
                if (kart.pixel(x, y) == blau)
                    hoechste = std::min(hoechste, y);
        QCOMPARE(hoechste, 60);
    }

    void dipoleVerticalPlaneIsFlatOnTheTopRow()
    {
        open(dipol);
        commands().mnuKartesisch_Click();
        commands().mnuvertikal_Click();
        const QImage im = commands().canvas().image();
        // The 481 columns from 26 to 506 span the full 360 degrees. Each must be red, so a gap or
        // a dip of one pixel in the flat trace fails.
        for (int x = 26; x <= 506; ++x)
            QCOMPARE(im.pixel(x, 60), rot);
        // The horizontal trace of the view before must be gone once the vertical plane is chosen.
        QCOMPARE(hasPixel(im, blau), false);
    }

    // A comparison drawn over the diagram is gone after the next view command;
    // its captions stay.
    void comparisonGoesAtTheNextViewCommand_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("command");
        // Twelve rows: each of the six view commands once from the polar and once from the
        // cartesian view.
        for (const char* c : {"mnuPolar_z", "mnuPolar_v", "mnuKartesisch", "mnuHorizontal", "mnuvertikal", "mnuHV"}) {
            QTest::addRow("polar, then %s", c) << "open" << c;
            QTest::addRow("cartesian, then %s", c) << "open mnuKartesisch" << c;
        }
    }
    void comparisonGoesAtTheNextViewCommand()
    {
        QFETCH(QString, setup);
        QFETCH(QString, command);
        run(setup);
        PatternStore& s = commands().store();
        // The comparison is put straight into the store without reading a file. Both ends of the
        // circle are filled, 361 values, and the gain falls as a sawtooth from 0 to -39: index 45
        // gives -5, and index 360 gives 0 again, the same as index 0.
        for (int i = 0; i <= 360; ++i) {
            s.VglWinkelH[i] = s.VglWinkelV[i] = float(i);
            s.VglGewinnH[i] = s.VglGewinnV[i] = -float(i % 40);
        }
        s.VglMaxGewinn = 0;
        s.VglPfad = QStringLiteral("/daten/vergleich.out");
        // The overlay has to be drawn by the routine of the view that is showing. The cartesian
        // one is told the plane, H, which is the one marked after the setup.
        const bool kartesisch = commands().view().Kartesisch;
        if (kartesisch)
            commands().diagram().KartVergleich(QStringLiteral("H"));
        else
            commands().diagram().PolarVergleich();
        const QList<QRgb> gruen{qbColor(2), qbColor(10), rgbNumber(65280)};
        // Fetches the picture at each call, so the same check serves before and after the command.
        // One of the three greens is enough before it; none may be left after it.
        auto anyGreen = [&] {
            const QImage im = commands().canvas().image();
            return std::any_of(gruen.begin(), gruen.end(), [&](QRgb c) { return hasPixel(im, c); });
        };
        // Shows that the comparison really was drawn. Without this, its absence after the command
        // would mean nothing.
        QVERIFY(anyGreen());
        const QString datei = commands().labels().LabelDateiVergleich->caption();
        const QString gewinn = commands().labels().LabelGewinnvergleich->caption();
        QCOMPARE(datei, QStringLiteral(" Datei = vergleich.out"));
        QVERIFY(!gewinn.isEmpty());

        run(command);
        QVERIFY(!anyGreen());
        QCOMPARE(commands().labels().LabelDateiVergleich->caption(), datei);
        QCOMPARE(commands().labels().LabelGewinnvergleich->caption(), gewinn);
    }
};

// The window needs a full application object, so this test does not use the variant without a GUI.
QTEST_MAIN(tst_Views)
#include "tst_views.moc"
