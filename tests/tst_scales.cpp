// The level scales and compass bearings: a pattern of known levels drawn on
// each scale, its trace read back from the picture and held against the
// scale's formula; ring labels, compass labels, the readout and the menus.
#include "Canvas.h"
#include "CanvasLabel.h"
#include "LevelScale.h"
#include "MainCommands.h"
#include "Palette.h"
#include "StatusBar.h"
#include "TestSupport.h"
#include "frmHaupt.h"

#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <cmath>

namespace {

// 5 dBi from 325 to 55 degrees, 3 dB less up to 145, 10 dB less up to 235, 20 dB less up to 325.
const QString bekannt = QStringLiteral(LOBARA_TEST_DATA "/scales/known_levels.plt");
const QString yagi = QStringLiteral(LOBARA_TEST_DATA "/nec81/yagi3_14_fs361.plt");

constexpr double mitteX = 266.5;
constexpr double mitteY = 206.5;

// The share of the outer ring each scale gives a level, written out anew here.
double share(const QString& skala, double pegel)
{
    if (skala == "arrl")
        return std::pow(0.89, -pegel / 2);
    if (skala == "linear-power")
        return std::pow(10, pegel / 10);
    if (skala.startsWith("log:"))
        return std::max(0.0, 1 + pegel / skala.mid(4).toDouble());
    return std::pow(10, pegel / 20);  // dB and linear-field
}

LevelScale named(const QString& skala) { return *scaleNamed(skala); }

void opened(frmHaupt& w, const QString& file)
{
    scriptDialogs(w.commands().dialog()).answers << file;
    w.commands().mnuDateiOeffnen_Click();
}

// Distance from the centre of the H trace on the ray at a screen angle
// counted counter-clockwise from the right: the middle of the outermost run of
// its pixels (levels the scale puts at the centre lie there too).
double traceRadius(const QImage& img, double grad)
{
    const double a = grad * M_PI / 180;
    QList<double> lauf;
    for (double t = 260; t >= 0; t -= 0.25) {
        const int x = int(std::lround(mitteX + t * std::cos(a)));
        const int y = int(std::lround(mitteY - t * std::sin(a)));
        const bool blau = img.valid(x, y) && img.pixel(x, y) == qbColor(1);
        if (blau)
            lauf << t;
        else if (!lauf.isEmpty() && lauf.last() - t > 1)
            break;
    }
    return lauf.isEmpty() ? -1 : (lauf.first() + lauf.last()) / 2;
}

// Mean row of the H trace's pixels (or those of another colour) in a column.
double traceRow(const QImage& img, int x, QRgb farbe = qbColor(1))
{
    double summe = 0;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        if (img.pixel(x, y) == farbe) {
            summe += y;
            ++n;
        }
    return n ? summe / n : -1;
}

void bewegen(frmHaupt& w, int x, int y)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), QPointF(x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.commands().canvas().surface(), &move);
}

// The captions of the shown labels among these, in their order.
QStringList shown(const auto& labels)
{
    QStringList out;
    for (const CanvasLabel* l : labels)
        if (!l->isHidden())
            out << l->text();
    return out;
}

const struct {
    double grad;  // the middle of each level's sector
    double pegel;
} stufen[] = {{10, 0}, {100, -3}, {190, -10}, {280, -20}};

// The known pattern's level at phi, and how many degrees phi lies from the nearest step.
double knownLevel(double phi)
{
    const double p = std::fmod(phi + 35, 360.0);  // 0 at the step from -20 to 0 dB (325)
    const double pegel[] = {0, -3, -10, -20};
    return pegel[int(p / 90) % 4];
}
double fromStep(double phi)
{
    const double d = std::fmod(phi + 35, 90.0);
    return std::min(d, 90 - d);
}

}  // namespace

class tst_Scales : public QObject {
    Q_OBJECT
private slots:
    void knownLevelsLieWhereTheFormulaPutsThem_data()
    {
        QTest::addColumn<QString>("skala");
        for (const char* s : {"dB", "arrl", "linear-power", "linear-field", "log:40", "log:25", "log:5"})
            QTest::newRow(s) << QString(s);
    }
    void knownLevelsLieWhereTheFormulaPutsThem()
    {
        QFETCH(QString, skala);
        frmHaupt w;
        MainCommands& c = w.commands();
        opened(w, bekannt);
        c.mnuSkala_Click(named(skala));
        const QImage polar = c.canvas().image().copy();
        for (const auto& s : stufen) {
            const double soll = 200 * share(skala, s.pegel);
            QVERIFY2(std::abs(traceRadius(polar, s.grad) - soll) <= 1.5,
                     qPrintable(QString("%1 dB: radius %2, formula %3").arg(s.pegel).arg(traceRadius(polar, s.grad)).arg(soll)));
        }

        // Cartesian: the dB scale 8 pixels a dB down from row 60, the others
        // their share of the 320 rows above the axis at 380.
        c.mnuKartesisch_Click();
        const QImage kart = c.canvas().image().copy();
        for (const auto& s : stufen) {
            const double x = 265 + s.grad * 1.33333 - (s.grad > 180 ? 480 : 0);
            const double soll = skala == "dB" ? 60 - 8 * s.pegel : 380 - 320 * share(skala, s.pegel);
            const double ist = traceRow(kart, int(std::lround(x)));
            QVERIFY2(std::abs(ist - soll) <= 1.5,
                     qPrintable(QString("%1 dB: row %2, formula %3").arg(s.pegel).arg(ist).arg(soll)));
        }
    }

    // Each ring's level in dB, across its ring on the polar grid and beside its
    // row on the cartesian one; the design's own labels on the dB scale.
    void ringLabelsSayTheLevelInDb_data()
    {
        QTest::addColumn<QString>("skala");
        QTest::addColumn<QStringList>("polar");
        QTest::addColumn<QStringList>("kart");
        QTest::newRow("arrl") << "arrl" << QStringList{"-3", "-10", "-20", "-30"}
                              << QStringList{"0", "-3", "-10", "-20", "-30"};
        QTest::newRow("linear power") << "linear-power" << QStringList{"-1", "-3", "-6", "-10"}
                                      << QStringList{"0", "-1", "-3", "-6", "-10"};
        QTest::newRow("linear field") << "linear-field" << QStringList{"-3", "-6", "-10", "-20"}
                                      << QStringList{"0", "-3", "-6", "-10", "-20"};
        QTest::newRow("log 40: every 10 dB") << "log:40" << QStringList{"-10", "-20", "-30"}
                                             << QStringList{"0", "-10", "-20", "-30"};
        QTest::newRow("log 100: every 20 dB") << "log:100" << QStringList{"-20", "-40", "-60", "-80"}
                                              << QStringList{"0", "-20", "-40", "-60", "-80"};
        QTest::newRow("log 5: every 2 dB") << "log:5" << QStringList{"-2", "-4"} << QStringList{"0", "-2", "-4"};
    }
    void ringLabelsSayTheLevelInDb()
    {
        QFETCH(QString, skala);
        QFETCH(QStringList, polar);
        QFETCH(QStringList, kart);
        frmHaupt w;
        MainCommands& c = w.commands();
        opened(w, yagi);
        c.mnuSkala_Click(named(skala));
        const DiagramLabels& l = c.labels();
        QCOMPARE(shown(l.LabelDB), polar);
        for (const CanvasLabel* m : {l.LabelM3, l.LabelM10, l.LabelM16, l.LabelM25})
            QVERIFY(m->isHidden());
        for (const CanvasLabel* d : l.LabelDB) {
            if (d->isHidden())
                continue;
            const double ring = mitteX + 200 * share(skala, d->text().toDouble());
            QVERIFY2(std::abs(d->x() + d->width() / 2.0 - ring) <= 1.5, qPrintable(d->text()));
            QCOMPARE(d->y(), 200);
            // The ring itself is drawn where its label says.
            const int x = 266 + int(std::lround(200 * share(skala, d->text().toDouble())));
            QVERIFY(c.canvas().image().pixel(x, 207) == qbColor(0));
        }

        c.mnuKartesisch_Click();
        QCOMPARE(shown(l.LabelDB), kart);
        for (const CanvasLabel* d : l.LabelDB) {
            if (d->isHidden())
                continue;
            const double row = 380 - 320 * share(skala, d->text().toDouble());
            QVERIFY2(std::abs(d->y() + 6 - row) <= 1, qPrintable(d->text()));
            QCOMPARE(d->x() + d->width(), 22);
        }

        // Back on the dB scale the design's labels and captions return.
        c.mnuSkala_Click(LevelScale{});
        QCOMPARE(shown(l.LabelDB), QStringList({"0", "-5", "-10", "-15", "-20", "-25", "-30", "-35"}));
        c.mnuPolar_z_Click();
        QCOMPARE(shown(QList<CanvasLabel*>{l.LabelM3, l.LabelM10, l.LabelM16, l.LabelM25}),
                 QStringList({"-3", "-10", "-16"}));
        QCOMPARE(shown(l.LabelDB), QStringList());
    }

    // Compass: N at the top, O right, S below, W left, the diagonals between;
    // the V cut keeps the design's angles.
    void compassLabels()
    {
        frmHaupt w;
        MainCommands& c = w.commands();
        opened(w, yagi);
        c.mnuWinkel_Click(Peilung::Kompass);
        const auto& wi = c.labels().LabelWI;
        QCOMPARE(shown(wi), QStringList({"O 90°", "45°", "N 0°", "315°", "W 270°", "225°", "S 180°", "135°"}));
        auto mitte = [](const CanvasLabel* l) { return QPointF(l->x() + l->width() / 2.0, l->y() + l->height() / 2.0); };
        QVERIFY(mitte(wi[2]).y() < 30 && std::abs(mitte(wi[2]).x() - mitteX) < 30);     // N
        QVERIFY(mitte(wi[6]).y() > 383 && std::abs(mitte(wi[6]).x() - mitteX) < 30);    // S
        QVERIFY(mitte(wi[0]).x() > 466 && std::abs(mitte(wi[0]).y() - mitteY) < 10);    // O
        QVERIFY(wi[4]->x() + wi[4]->width() < 66 && std::abs(mitte(wi[4]).y() - mitteY) < 10);  // W
        QVERIFY(mitte(wi[1]).x() > mitteX && mitte(wi[1]).y() < mitteY);               // 45: upper right
        QVERIFY(mitte(wi[7]).x() > mitteX && mitte(wi[7]).y() > mitteY);               // 135: lower right

        c.mnuvertikal_Click();
        QCOMPARE(shown(wi), QStringList({"0°", "45°", "135°", "180°", "225°", "315°"}));
        c.mnuHV_Click();
        QCOMPARE(shown(wi).first(), QString("O 90°"));

        // Cartesian: north in the middle of the axis, each bearing under its
        // tick, 60 pixels apart; on H + V the H panel alone, 0 to 180.
        c.mnuKartesisch_Click();
        const auto& wi2 = c.labels().LabelWI2;
        QCOMPARE(shown(wi2), QStringList({"N 0°", "45°", "O 90°", "135°", "S 180°"}));
        for (int k = 0; k < 4; ++k)
            QVERIFY2(std::abs(mitte(wi2[k]).x() - (20 + 60 * k)) <= 1, qPrintable(wi2[k]->text()));
        QVERIFY(wi2[4]->x() + wi2[4]->width() < wi[0]->x());  // short of the V panel's first label
        QCOMPARE(shown(wi), QStringList({"0°", "45°", "90°", "135°", "180°"}));
        c.mnuHorizontal_Click();
        QCOMPARE(shown(wi), QStringList({"N 0°", "45°", "O 90°", "135°", "S 180°", "315°", "W 270°", "225°", "S 180°"}));
        for (int k = -4; k <= 4; ++k) {
            const CanvasLabel* l = wi[k >= 0 ? k : 7 - k];
            QVERIFY2(std::abs(mitte(l).x() - (265 + 60 * k)) <= 1, qPrintable(l->text()));
            QCOMPARE(l->y(), 385);
        }
        c.mnuvertikal_Click();
        QCOMPARE(shown(wi), QStringList({"0°", "45°", "90°", "135°", "180°", "-45°", "-90°", "-135°", "-180°"}));
        c.mnuHV_Click();
        QCOMPARE(shown(wi2), QStringList({"N 0°", "45°", "O 90°", "135°", "S 180°"}));
        c.mnuWinkel_Click(Peilung::Mathematisch);
        QCOMPARE(shown(wi2), QStringList({"0°", "45°", "90°", "135°", "180°"}));

        // The next file in the cartesian view keeps the compass axis.
        c.mnuWinkel_Click(Peilung::Kompass);
        c.mnuHorizontal_Click();
        opened(w, bekannt);
        QVERIFY(c.view().Kartesisch);
        QCOMPARE(shown(wi), QStringList({"N 0°", "45°", "O 90°", "135°", "S 180°", "315°", "W 270°", "225°", "S 180°"}));
    }

    // The cartesian H cut on a compass axis: each level at the column of its
    // bearing, (90 - phi) mod 360 with y north, -phi with x north, north in
    // the middle at 265 (the H + V panel from 20, bearings 0 to 180 alone).
    void cartesianTraceLiesAtItsBearing_data()
    {
        QTest::addColumn<QString>("skala");
        QTest::addColumn<bool>("xNorden");
        QTest::addColumn<bool>("hv");
        QTest::addColumn<bool>("vergleich");
        QTest::newRow("y north") << "dB" << false << false << false;
        QTest::newRow("x north") << "dB" << true << false << false;
        QTest::newRow("y north, arrl") << "arrl" << false << false << false;
        QTest::newRow("H + V panel, y north") << "dB" << false << true << false;
        QTest::newRow("H + V panel, x north") << "dB" << true << true << false;
        QTest::newRow("comparison laid over it") << "dB" << false << false << true;
    }
    void cartesianTraceLiesAtItsBearing()
    {
        QFETCH(QString, skala);
        QFETCH(bool, xNorden);
        QFETCH(bool, hv);
        QFETCH(bool, vergleich);
        frmHaupt w;
        MainCommands& c = w.commands();
        opened(w, bekannt);
        c.mnuNorden_Click(xNorden ? NorthAxis::X : NorthAxis::Y);
        c.mnuWinkel_Click(Peilung::Kompass);
        c.mnuSkala_Click(named(skala));
        if (hv)
            c.mnuHV_Click();
        c.mnuKartesisch_Click();
        QRgb farbe = qbColor(1);
        if (vergleich) {
            scriptDialogs(c.dialog()).answers << bekannt;
            c.mnuDateiVergleichen_Click();
            farbe = rgbNumber(65280);
        }
        const QImage img = c.canvas().image().copy();
        int geprueft = 0;
        for (int achse = hv ? 1 : -179; achse <= 179; achse += 2) {
            const double peilung = achse < 0 ? achse + 360 : achse;
            const double phi = std::fmod((xNorden ? 360 - peilung : 450 - peilung), 360.0);
            if (fromStep(phi) < 3)
                continue;
            const double x = (hv ? 20 : 265) + achse * 1.33333;
            const double soll = skala == "dB" ? 60 - 8 * knownLevel(phi) : 380 - 320 * share(skala, knownLevel(phi));
            const double ist = traceRow(img, int(std::lround(x)), farbe);
            QVERIFY2(std::abs(ist - soll) <= 1.5, qPrintable(QString("bearing %1 (phi %2): row %3, formula %4")
                                                                 .arg(peilung).arg(phi).arg(ist).arg(soll)));
            ++geprueft;
        }
        QVERIFY(geprueft > (hv ? 70 : 150));
        if (hv)  // the V panel keeps its elevation: its level at 100 degrees, -3 dB
            QVERIFY(std::abs(traceRow(img, int(std::lround(277 + 100 * 1.33333)), qbColor(4)) - 84) <= 1.5);
    }

    // With y north the compass view draws the very picture of the design's;
    // only the labels differ.
    void compassKeepsTheTraceWhereNecPutsIt()
    {
        frmHaupt w;
        MainCommands& c = w.commands();
        opened(w, yagi);
        c.mnuHV_Click();
        const QList<QPoint> blau = pixelsOf(c.canvas().image(), qbColor(1));
        const QList<QPoint> rot = pixelsOf(c.canvas().image(), qbColor(4));
        c.mnuWinkel_Click(Peilung::Kompass);
        QCOMPARE(pixelsOf(c.canvas().image(), qbColor(1)), blau);
        QCOMPARE(pixelsOf(c.canvas().image(), qbColor(4)), rot);
    }

    // x north turns the H cut a quarter to the left: NEC's phi 0 is then north.
    void northAlongXTurnsTheHCut()
    {
        frmHaupt w;
        MainCommands& c = w.commands();
        opened(w, bekannt);
        c.mnuNorden_Click(NorthAxis::X);
        c.mnuWinkel_Click(Peilung::Kompass);
        const QImage img = c.canvas().image();
        for (const auto& s : stufen)
            QVERIFY(std::abs(traceRadius(img, s.grad + 90) - 200 * share("dB", s.pegel)) <= 1.5);
    }

    void readoutAtFourBearings_data()
    {
        QTest::addColumn<QString>("skala");
        QTest::addColumn<QString>("plane");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("level");
        // 100.5 pixels from the centre, half a pixel past each axis.
        QTest::newRow("north") << "dB" << "h" << 267 << 106 << " 0° " << "-6dB";
        QTest::newRow("east") << "dB" << "h" << 367 << 207 << " 90° " << "-6dB";
        QTest::newRow("south") << "dB" << "h" << 266 << 307 << " 180° " << "-6dB";
        QTest::newRow("west") << "dB" << "h" << 166 << 206 << " 270° " << "-6dB";
        QTest::newRow("east, arrl") << "arrl" << "h" << 367 << 207 << " 90° " << "-11.9dB";
        QTest::newRow("east, linear power") << "linear-power" << "h" << 367 << 207 << " 90° " << "-3dB";
        QTest::newRow("east, log 40") << "log:40" << "h" << 367 << 207 << " 90° " << "-19.9dB";
        QTest::newRow("log 40 at the centre") << "log:40" << "h" << 266 << 206 << " 315° " << "-39.9dB";
        QTest::newRow("V cut keeps elevation") << "dB" << "v" << 267 << 106 << " 89° " << "-6dB";
        QTest::newRow("H + V reads bearings") << "dB" << "hv" << 166 << 206 << " 270° " << "-6dB";
        // Cartesian: north in the middle of the axis, 0.75 degrees a pixel.
        QTest::newRow("cartesian north") << "dB" << "kart h" << 265 << 108 << " 0° " << "-6dB";
        QTest::newRow("cartesian east") << "dB" << "kart h" << 385 << 108 << " 90° " << "-6dB";
        QTest::newRow("cartesian south") << "dB" << "kart h" << 505 << 108 << " 180° " << "-6dB";
        QTest::newRow("cartesian west") << "dB" << "kart h" << 145 << 108 << " 270° " << "-6dB";
        QTest::newRow("cartesian west of north") << "dB" << "kart h" << 264 << 108 << " 359° " << "-6dB";
        QTest::newRow("cartesian east, arrl") << "arrl" << "kart h" << 385 << 220 << " 90° " << "-11.9dB";
        QTest::newRow("cartesian H + V, H panel") << "dB" << "kart hv" << 140 << 108 << " 90° " << "-6dB";
        QTest::newRow("cartesian H + V, V panel keeps elevation") << "dB" << "kart hv" << 397 << 108 << " 90° "
                                                                  << "-6dB";
        QTest::newRow("cartesian V keeps elevation") << "dB" << "kart v" << 145 << 108 << "-90° " << "-6dB";
    }
    void readoutAtFourBearings()
    {
        QFETCH(QString, skala);
        QFETCH(QString, plane);
        QFETCH(int, x);
        QFETCH(int, y);
        frmHaupt w;
        MainCommands& c = w.commands();
        opened(w, yagi);
        if (plane.endsWith("v") && !plane.endsWith("hv"))
            c.mnuvertikal_Click();
        if (plane.endsWith("hv"))
            c.mnuHV_Click();
        if (plane.startsWith("kart"))
            c.mnuKartesisch_Click();
        c.mnuSkala_Click(named(skala));
        c.mnuWinkel_Click(Peilung::Kompass);
        bewegen(w, x, y);
        QTEST(c.statusBar().panelText(4), "angle");
        QTEST(c.statusBar().panelText(5), "level");
    }

    void cartesianReadoutFollowsTheScale_data()
    {
        QTest::addColumn<QString>("skala");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("level");
        QTest::newRow("arrl, half way") << "arrl" << 220 << "-11.9dB";
        QTest::newRow("linear power, half way") << "linear-power" << 220 << "-3.1dB";
        QTest::newRow("log 20, a quarter down") << "log:20" << 140 << "-5dB";
        QTest::newRow("log 20, on the axis") << "log:20" << 380 << "-20dB";
    }
    void cartesianReadoutFollowsTheScale()
    {
        QFETCH(QString, skala);
        QFETCH(int, y);
        frmHaupt w;
        MainCommands& c = w.commands();
        opened(w, yagi);
        c.mnuKartesisch_Click();
        c.mnuSkala_Click(named(skala));
        bewegen(w, 265, y);
        QCOMPARE(c.statusBar().panelText(4), QString(" 0° "));
        QTEST(c.statusBar().panelText(5), "level");
    }

    // "Mode" → "Skala" and "Winkel": one check mark each, and the choice stays
    // for the next file.
    void menusChooseAndKeepTheChoice()
    {
        frmHaupt w;
        auto* mode = w.findChild<QMenu*>("mnuMode");
        auto* skalaMenu = w.findChild<QMenu*>("mnuSkala");
        auto* winkelMenu = w.findChild<QMenu*>("mnuWinkel");
        QVERIFY(mode->actions().contains(skalaMenu->menuAction()));
        QVERIFY(mode->actions().contains(winkelMenu->menuAction()));
        QVERIFY(skalaMenu->title().contains('&') && winkelMenu->title().contains('&'));
        auto checked = [](QMenu* m) {
            QStringList names;
            for (const QAction* a : m->actions())
                if (a->isChecked())
                    names << a->objectName();
            return names;
        };
        QCOMPARE(checked(skalaMenu), QStringList{"mnuSkalaDb"});
        QCOMPARE(checked(winkelMenu), QStringList({"mnuMathematisch", "mnuNordenY"}));
        for (QAction* a : skalaMenu->actions() + winkelMenu->actions())
            QVERIFY2(a->isSeparator() || a->text().contains('&'), qPrintable(a->objectName()));

        opened(w, yagi);
        runItem(w, "mnuSkalaArrl");
        runItem(w, "mnuKompass");
        QCOMPARE(checked(skalaMenu), QStringList{"mnuSkalaArrl"});
        QCOMPARE(checked(winkelMenu), QStringList({"mnuKompass", "mnuNordenY"}));
        runItem(w, "mnuNordenX");
        QCOMPARE(checked(winkelMenu), QStringList({"mnuKompass", "mnuNordenX"}));
        runItem(w, "mnuSkalaLog60");
        QCOMPARE(checked(skalaMenu), QStringList{"mnuSkalaLog60"});
        QCOMPARE(w.commands().view().Skala, named("log:60"));

        opened(w, bekannt);
        QCOMPARE(checked(skalaMenu), QStringList{"mnuSkalaLog60"});
        QCOMPARE(checked(winkelMenu), QStringList({"mnuKompass", "mnuNordenX"}));
        QCOMPARE(shown(w.commands().labels().LabelDB), QStringList({"-10", "-20", "-30", "-40", "-50"}));
        QCOMPARE(shown(w.commands().labels().LabelWI).at(2), QString("N 0°"));
        // x north: phi 190 lies a quarter turn on.
        QVERIFY(std::abs(traceRadius(w.commands().canvas().image(), 280) - 200 * share("log:60", -10)) <= 1.5);

        // North stays with the design's angles too, and is the compass's again.
        runItem(w, "mnuMathematisch");
        QCOMPARE(checked(winkelMenu), QStringList({"mnuMathematisch", "mnuNordenX"}));
        QVERIFY(std::abs(traceRadius(w.commands().canvas().image(), 190) - 200 * share("log:60", -10)) <= 1.5);
        runItem(w, "mnuNordenY");
        runItem(w, "mnuKompass");
        QVERIFY(std::abs(traceRadius(w.commands().canvas().image(), 190) - 200 * share("log:60", -10)) <= 1.5);
    }

    void scaleNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::newRow("dB") << "dB" << true;
        QTest::newRow("log 5, the shortest") << "log:5" << true;
        QTest::newRow("log 100, the longest") << "log:100" << true;
        QTest::newRow("log 4") << "log:4" << false;
        QTest::newRow("log 101") << "log:101" << false;
        QTest::newRow("log without range") << "log:" << false;
        QTest::newRow("log with sign") << "log:+40" << false;
        QTest::newRow("log with space") << "log: 40" << false;
        QTest::newRow("log with decimals") << "log:40.5" << false;
        QTest::newRow("lower-case db") << "db" << false;
        QTest::newRow("upper-case ARRL") << "ARRL" << false;
    }
    void scaleNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        const std::optional<LevelScale> s = scaleNamed(name);
        QCOMPARE(s.has_value(), known);
        if (s)
            QCOMPARE(scaleName(*s), name);
    }
};

QTEST_MAIN(tst_Scales)
#include "tst_scales.moc"
