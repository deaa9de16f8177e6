// Several designs in one picture: lobara-render's --compare given up to eight
// times, each design in a colour and dash of its own with a legend, levels
// against each design's own maximum or the highest of all; and --sweep
// --together, the frequency responses of several runs in one chart.
#include "BatchRenderer.h"
#include "CanvasLabel.h"
#include "Drawing.h"
#include "OverlayStyles.h"
#include "PatternFile.h"
#include "RenderProcess.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

QImage picture(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }

// Okabe and Ito's eight colours in the order the designs take them.
const QRgb okabeIto[] = {qRgb(0xE6, 0x9F, 0x00), qRgb(0x56, 0xB4, 0xE9), qRgb(0x00, 0x9E, 0x73),
                         qRgb(0xD5, 0x5E, 0x00), qRgb(0xCC, 0x79, 0xA7), qRgb(0x00, 0x72, 0xB2),
                         qRgb(0x00, 0x00, 0x00), qRgb(0xF0, 0xE4, 0x42)};

const QString mainFile = QStringLiteral("nec2c/yagi3_14_fs361.out");  // 14.150 MHz

// Eight designs whose maxima the independent reading gives (figures_expected.csv).
const QStringList designs = {"runs/dipole20_gnd_theta_up.out", "runs/dipole_azimuth_only.out",
                             "runs/dipole_sweep_gnd_xq.out",   "runs/vertical_help_order_coarse.out",
                             "runs/yagi3_fs_rpvariants.out",   "runs/yagi3_sweep_gnd.out",
                             "beams/dipole20_gnd10.out",       "beams/yagi3_back_gnd.out"};

QStringList compareArguments(const QStringList& files)
{
    QStringList args;
    for (const QString& f : files)
        args << "--compare" << testData(f);
    return args;
}

// max_dbd of the file at 14.150 MHz, else at its first frequency, from the
// figures the Python reading worked out.
double expectedDbd(const QString& design)
{
    const QString folder = design.section('/', 0, 0), name = design.section('/', 1);
    QFile f(testData(folder + "/figures_expected.csv"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("no figures_expected.csv");
    std::optional<double> first, matching;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() < 5 || QString::fromUtf8(fields[0]) != name)
            continue;
        const double dbd = fields[4].toDouble();
        if (!first)
            first = dbd;
        if (fields[1] == "14.150")
            matching = dbd;
    }
    if (!first)
        qFatal("no figures for %s", qPrintable(design));
    return matching ? *matching : *first;
}

// The gain as the captions show it: cut down to tenths, no zero before the point.
QString gainText(double dbd)
{
    const double tenths = std::floor(dbd * 10) / 10;
    QString t = tenths == std::floor(tenths) ? QString::number(tenths, 'f', 0) : QString::number(tenths, 'f', 1);
    t.replace(QRegularExpression("^(-?)0\\."), "\\1.");
    return t + " dBd";
}

// The topmost row with a pixel of the colour between the cartesian panels' edges.
int topRow(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 20; x < 510; ++x)
            if (image.pixel(x, y) == colour)
                return y;
    return -1;
}

// The runs of inked pixels along a row: their lengths.
QList<int> inkedRuns(const QImage& image, int y)
{
    QList<int> runs;
    int length = 0;
    for (int x = 0; x < image.width(); ++x) {
        const bool inked = image.pixel(x, y) != qRgb(255, 255, 255);
        if (inked)
            ++length;
        if (!inked && length > 0) {
            runs << length;
            length = 0;
        }
    }
    if (length > 0)
        runs << length;
    return runs;
}

}  // namespace

class tst_Overlays : public QObject {
    Q_OBJECT
private slots:
    // Eight designs over the main pattern: each colour in the traces, clear
    // of the legend in the lower left, and a legend row for every file with
    // its name and maximum gain.
    void eightDesignsInOnePicture()
    {
        QTemporaryDir dir;
        const QString bild = dir.filePath("acht.png");
        // H and V: a design of one cut shows it all the same.
        const RenderRun r = runRender(compareArguments(designs) + QStringList{"--plane", "hv", "-o", bild, testData(mainFile)});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QString());
        const QImage image = picture(bild);
        const QImage upper = image.copy(0, 0, image.width(), 200);
        for (QRgb colour : okabeIto)
            QVERIFY2(countPixels(upper, colour) > 20, qPrintable(QColor(colour).name()));
        const RenderRun plain = runRender({"--plane", "hv", "-o", dir.filePath("allein.png"), testData(mainFile)});
        QCOMPARE(plain.exitCode, 0);
        for (QRgb colour : okabeIto)
            QVERIFY(colour == qRgb(0, 0, 0) || !hasPixel(picture(dir.filePath("allein.png")), colour));
        // The caption line names every design with its gain, after the main file's captions.
        for (const QString& d : designs) {
            QVERIFY2(r.out.contains("Datei = " + d.section('/', 1) + "\t"), qPrintable(d));
        }

        RenderOptions options;
        options.plane = RenderOptions::Plane::HV;
        std::vector<Overlay> overlays;
        for (const QString& d : designs) {
            auto run = std::make_shared<PatternRun>();
            QCOMPARE(loadRun(testData(d), *run, Muster::Vergleich), LoadError::None);
            overlays.push_back({testData(d), run});
        }
        BatchRenderer renderer(options, overlays);
        auto run = std::make_shared<PatternRun>();
        QCOMPARE(loadRun(testData(mainFile), *run), LoadError::None);
        const BatchRenderer::Picture p = renderer.render(testData(mainFile), run, 0);
        QCOMPARE(p.image.convertToFormat(QImage::Format_RGB32), image);
        const std::vector<const CanvasLabel*> rows = renderer.commands().legend().rows();
        QCOMPARE(rows.size(), std::size_t(9));
        QVERIFY(rows[0]->text().startsWith("yagi3_14_fs361.out  "));
        for (int k = 0; k < 8; ++k) {
            const QString expected = designs[k].section('/', 1) + "  " + gainText(expectedDbd(designs[k]));
            QCOMPARE(rows[std::size_t(k + 1)]->text(), expected);
            QVERIFY(!rows[std::size_t(k + 1)]->isHidden());
        }
        // The legend's rows lie over the lower left, the traces' colours above them all.
        QVERIFY(rows.front()->y() > 200);
        QVERIFY(rows.back()->geometry().bottom() < 380);
    }

    // A file name too long for the legend loses its middle; its gain stays.
    void longNameKeepsItsGain()
    {
        QTemporaryDir dir;
        const QString lang = dir.filePath(QString(120, 'x') + "_dipol.out");
        QVERIFY(QFile::copy(testData("beams/dipole20_gnd10.out"), lang));
        std::vector<Overlay> overlays;
        for (const QString& f : {lang, testData("beams/yagi3_back_gnd.out")}) {
            auto run = std::make_shared<PatternRun>();
            QCOMPARE(loadRun(f, *run, Muster::Vergleich), LoadError::None);
            overlays.push_back({f, run});
        }
        BatchRenderer renderer(RenderOptions{}, overlays);
        auto run = std::make_shared<PatternRun>();
        QCOMPARE(loadRun(testData(mainFile), *run), LoadError::None);
        renderer.render(testData(mainFile), run, 0);
        const CanvasLabel* row = renderer.commands().legend().rows().at(1);
        QVERIFY2(row->text().startsWith("xxxx") && row->text().contains(QChar(0x2026)), qPrintable(row->text()));
        QVERIFY(row->text().endsWith("_dipol.out  " + gainText(expectedDbd("beams/dipole20_gnd10.out"))));
        QVERIFY(row->geometry().right() < 300);
    }

    // One comparison is drawn as the window lays it over, byte for byte:
    // --normalise own is its default, and no legend comes.
    void oneComparisonAsEver()
    {
        QTemporaryDir dir;
        const QStringList args = compareArguments({"nec2c/dipole14_fs181.out"});
        QCOMPARE(runRender(args + QStringList{"-o", dir.filePath("a.png"), testData(mainFile)}).exitCode, 0);
        const QStringList own{"--normalise", "own", "-o", dir.filePath("b.png"), testData(mainFile)};
        QCOMPARE(runRender(args + own).exitCode, 0);
        QFile a(dir.filePath("a.png")), b(dir.filePath("b.png"));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), b.readAll());
        const QImage image = picture(dir.filePath("a.png"));
        for (QRgb colour : okabeIto)
            QVERIFY(colour == qRgb(0, 0, 0) || !hasPixel(image, colour));
        QVERIFY(hasPixel(image, qRgb(0, 128, 0)));  // the comparison's green
    }

    // As a table: two columns for each design, numbered, each as the one
    // comparison of that file gives them.
    void designsAsTable()
    {
        QTemporaryDir dir;
        const QStringList files = {"beams/yagi3_back_gnd.out", "nec2c/dipole14_fs181.out"};
        const QString alle = dir.filePath("alle.csv");
        const QString dipol = testData("beams/dipole20_gnd10.out");
        QCOMPARE(runRender(compareArguments(files) + QStringList{"-o", alle, dipol}).exitCode, 0);
        const auto rows = [](const QString& path) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                return QStringList();
            return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        };
        const QStringList table = rows(alle);
        QCOMPARE(table.first(), QString("Winkel,H dBi,V dBi,Vergleich 1 H dBi,Vergleich 1 V dBi,Vergleich 2 H dBi,"
                                        "Vergleich 2 V dBi"));
        QCOMPARE(table.size(), 362);
        for (int k = 0; k < 2; ++k) {
            const QString eine = dir.filePath("eine.csv");
            QCOMPARE(runRender(compareArguments({files[k]}) + QStringList{"-o", eine, dipol}).exitCode, 0);
            const QStringList own = rows(eine);
            QCOMPARE(own.size(), table.size());
            for (int i = 1; i < own.size(); ++i) {
                const QStringList o = own[i].split(','), t = table[i].split(',');
                QCOMPARE(t.mid(0, 3), o.mid(0, 3));
                QCOMPARE(t.mid(3 + 2 * k, 2), o.mid(3, 2));
            }
        }
    }

    // Against its own maximum each design reaches the 0 dB row; against the
    // highest of all the weaker one lies lower by the difference of the maxima.
    void levelsAgainstOwnOrCommonMaximum_data()
    {
        QTest::addColumn<QString>("normalise");
        QTest::addColumn<double>("mainBelowDb");
        const double difference = (12.860 - 7.110);  // yagi3_back_gnd over dipole20_gnd10, max_dbi
        QTest::newRow("own") << "own" << 0.0;
        QTest::newRow("common") << "common" << difference;
    }
    void levelsAgainstOwnOrCommonMaximum()
    {
        QFETCH(QString, normalise);
        QFETCH(double, mainBelowDb);
        QTemporaryDir dir;
        const QString bild = dir.filePath("v.png");
        const QStringList args = compareArguments({"beams/yagi3_back_gnd.out", "beams/dipole20_gnd10.out"})
                                 + QStringList{"--normalise", normalise, "--mode", "cartesian", "--plane", "v",
                                               "-o", bild, testData("beams/dipole20_gnd10.out")};
        QCOMPARE(runRender(args).exitCode, 0);
        const QImage image = picture(bild);
        // 0 dB at row 60, 8 pixels a dB; the pen two pixels wide.
        const int mainRow = topRow(image, qRgb(128, 0, 0));
        QVERIFY2(std::abs(mainRow - (60 + mainBelowDb * 8)) <= 2, qPrintable(QString::number(mainRow)));
        QVERIFY(std::abs(topRow(image, okabeIto[0]) - 60) <= 2);
        QVERIFY2(std::abs(topRow(image, okabeIto[1]) - (60 + mainBelowDb * 8)) <= 2,
                 qPrintable(QString::number(topRow(image, okabeIto[1]))));
    }

    // On a compass axis each design's H cut lies at its bearings as the main
    // one does: every pixel of the overlays at the row of the known pattern's
    // level at its column's bearing, (90 - phi) mod 360 with y north.
    void designsOnACompassAxis()
    {
        QTemporaryDir dir;
        const QString bild = dir.filePath("h.png");
        const QString bekannt = testData("scales/known_levels.plt");
        QCOMPARE(runRender({"--compare", bekannt, "--compare", bekannt, "--bearing", "compass", "--mode", "cartesian",
                         "-o", bild, bekannt})
                     .exitCode,
                 0);
        const QImage image = picture(bild);
        const double pegel[] = {0, -3, -10, -20};  // from phi 325, 55, 145 and 235
        for (const QRgb farbe : {okabeIto[0], okabeIto[1]}) {
            int geprueft = 0;
            for (const QPoint& p : pixelsOf(image, farbe)) {
                const double achse = (p.x() - 265) / 1.33333;
                const double phi = std::fmod(450 - achse + 35, 360.0);  // 0 at the step at 325
                const double vonStufe = std::min(std::fmod(phi, 90.0), 90 - std::fmod(phi, 90.0));
                if (p.y() > 330 || vonStufe < 3)  // the legend at the foot, the steps' risers
                    continue;
                QVERIFY2(std::abs(p.y() - (60 - 8 * pegel[int(phi / 90) % 4])) <= 2,
                         qPrintable(QString("(%1, %2)").arg(p.x()).arg(p.y())));
                ++geprueft;
            }
            QVERIFY(geprueft > 100);
        }
    }

    void mistakes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("exitCode");
        QStringList nine;
        for (int i = 0; i < 9; ++i)
            nine << "--compare" << testData("nec2c/dipole14_fs181.out");
        QTest::newRow("ninth comparison")
            << nine + QStringList{testData(mainFile)}
            << "lobara-render: --compare ist 9-mal angegeben; ein Bild fasst höchstens 8 Vergleiche.\n"
               "Hilfe: lobara-render --help"
            << 2;
        QTest::newRow("unknown reference level")
            << QStringList{"--normalise", "max", testData(mainFile)}
            << "lobara-render: Ungültiger Wert max für --normalise.\nHilfe: lobara-render --help" << 2;
        QTest::newRow("together without sweep")
            << QStringList{"--together", testData(mainFile)}
            << "lobara-render: --together gilt nur mit --sweep: es zeichnet die Frequenzgänge mehrerer Läufe in ein "
               "Bild.\nHilfe: lobara-render --help"
            << 2;
        QTest::newRow("together without a picture file")
            << QStringList{"--sweep", "--together", testData(mainFile)}
            << "--together braucht mit -o die Datei des einen Bildes (.png, .pdf, .svg oder .csv)." << 2;
    }
    void mistakes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(LOBARA_RENDER), arguments);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), exitCode);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()).trimmed(), message);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    // A comparison that cannot be read is said; the main file is drawn with
    // the others, in the first styles, and the run fails.
    void unreadableComparisonLeftOut()
    {
        QTemporaryDir dir;
        const QString bild = dir.filePath("b.png");
        const QStringList files = {designs[0], "runs/nicht-da.out", designs[1]};
        const RenderRun r = runRender(compareArguments(files) + QStringList{"-o", bild, testData(mainFile)});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, "Datei " + testData("runs/nicht-da.out") + " nicht gefunden.");
        const QImage image = picture(bild);
        QVERIFY(hasPixel(image, okabeIto[0]));
        QVERIFY(hasPixel(image, okabeIto[1]));
        QVERIFY(!hasPixel(image, okabeIto[2]));
        QVERIFY(r.out.contains("Datei = dipole_azimuth_only.out"));
    }

    // A dash pattern runs on along a line drawn in pieces; the main pattern's style is solid.
    void dashesRunAcrossSegments()
    {
        QObject owner;
        Drawing d(&owner, QFont());
        d.clear();
        StyledLine dashed(d, overlayStyle(1));  // 6 on, 4 off
        dashed.moveTo(10, 50);
        for (int x = 13; x <= 110; x += 3)  // pieces shorter than a dash
            dashed.lineTo(x, 50);
        StyledLine solid(d, {qRgb(0, 0, 128), {}});
        solid.moveTo(10, 80);
        solid.lineTo(110, 80);
        const QImage image = d.image();
        const QList<int> runs = inkedRuns(image, 50);
        QCOMPARE(runs.size(), 10);  // 100 pixels of 10-pixel periods
        for (int length : runs)
            QVERIFY2(length >= 6 && length <= 8, qPrintable(QString::number(length)));
        QCOMPARE(inkedRuns(image, 80).size(), 1);
    }

    // The frequency responses of several runs in one chart, each in its
    // colour; one file that cannot be read is said and the others drawn;
    // as CSV the runs' tables with the file first in every row.
    void sweepsTogether()
    {
        QTemporaryDir dir;
        const QStringList runs = {testData("sweeps/yagi3_sweep_gnd_11.out"), testData("sweeps/dipole_resonance_21.out"),
                                  testData("sweeps/short_dipole_5.out")};
        const QString bild = dir.filePath("gang.png");
        const RenderRun r = runRender(QStringList{"--sweep", "--together", "-o", bild} + runs + QStringList{"/nicht/da.out"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, QString("Datei /nicht/da.out nicht gefunden."));
        const QImage image = picture(bild);
        QCOMPARE(image.size(), QSize(800, 600));
        for (int k = 0; k < 3; ++k)
            QVERIFY2(countPixels(image, okabeIto[k]) > 50, qPrintable(QString::number(k)));
        QVERIFY(!hasPixel(image, okabeIto[3]));

        const QString tabelle = dir.filePath("gang.csv");
        QCOMPARE(runRender(QStringList{"--sweep", "--together", "-o", tabelle} + runs).exitCode, 0);
        QFile f(tabelle);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines.first().startsWith("file,frequency_mhz,"));
        // Each run's own table, row for row, behind its file name.
        int row = 1;
        for (const QString& run : runs) {
            const QString own = dir.filePath("own.csv");
            QCOMPARE(runRender({"--sweep", "-o", own, run}).exitCode, 0);
            QFile o(own);
            QVERIFY(o.open(QIODevice::ReadOnly));
            const QStringList ownLines = QString::fromUtf8(o.readAll()).split('\n', Qt::SkipEmptyParts);
            for (qsizetype i = 1; i < ownLines.size(); ++i)
                QCOMPARE(lines.value(row++), QFileInfo(run).fileName() + "," + ownLines[i]);
        }
        QCOMPARE(row, lines.size());

        QStringList nine;
        for (int i = 0; i < 9; ++i)
            nine << runs[0];
        const RenderRun many = runRender(QStringList{"--sweep", "--together", "-o", dir.filePath("neun.png")} + nine);
        QCOMPARE(many.exitCode, 2);
        QCOMPARE(many.err, QString("--together zeichnet höchstens 8 Läufe in ein Bild, nicht 9."));
    }
};

QTEST_MAIN(tst_Overlays)
#include "tst_overlays.moc"
