// MSI/Planet pattern files: the format's variants, its angle conventions, bad
// input, and runs written as MSI that read back to their cuts.
#include "RenderProcess.h"
#include "TestSupport.h"
#include "Canvas.h"
#include "DbdOffset.h"
#include "FrequencyFigures.h"
#include "MainCommands.h"
#include "MsiWriter.h"
#include "PatternFile.h"
#include "PatternReader.h"
#include "Swr.h"
#include "frmHaupt.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

int signedAngle(int a) { return a > 180 ? a - 360 : a; }

// The antenna of these tests: its H beam 30 deg clockwise of the file's 0,
// its V beam 6 deg below the horizon.
double hLoss(int a) { return std::min(12.0 * std::pow(signedAngle((a + 330) % 360) / 40.0, 2), 30.0); }
double vLoss(int e) { return std::min(12.0 * std::pow(signedAngle((e + 354) % 360) / 10.0, 2), 35.0); }

struct Form {
    QByteArray sep = " ";
    QByteArray end = "\n";
    const char* angle = "%1";
    double extraLoss = 0;
};

QByteArray rows(const std::function<double(int)>& loss, const Form& f)
{
    QByteArray out;
    for (int a = 0; a < 360; ++a)
        out += QString(f.angle).arg(a).toLatin1() + f.sep + QByteArray::number(loss(a) + f.extraLoss, 'f', 2) + f.end;
    return out;
}

QByteArray antenna(const QByteArray& keys, const Form& f = {})
{
    return keys + "HORIZONTAL" + f.sep + "360" + f.end + rows(hLoss, f) + "VERTICAL" + f.sep + "360" + f.end
           + rows(vLoss, f);
}

const QByteArray keys = "NAME Testsektor\nFREQUENCY 1850\nGAIN 10 dBi\nTILT ELECTRICAL 6\n";

QList<QByteArray> linesOf(const QByteArray& text) { return text.split('\n'); }

QByteArray joined(const QList<QByteArray>& lines) { return lines.join('\n'); }

PatternRun readText(const QByteArray& text, const QString& name = QStringLiteral("test.msi"))
{
    QByteArray bytes = text;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader lines(buffer);
    PatternRun run;
    const ReadStatus st = readRun(name, lines, Muster::Haupt, nullptr, run);
    if (st != ReadStatus::Ok)
        qWarning("not read: %s", run.problem ? qPrintable(run.problem->text) : "no line named");
    return run;
}

int maximumAt(const Sweep& s) { return int(std::max_element(s.begin(), s.begin() + 360) - s.begin()); }

void write(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray contents(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The loss of each row of a written block, by its angle.
std::vector<double> blockOf(const QByteArray& text, const QByteArray& key)
{
    std::vector<double> losses;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed() == key + " 360")
            for (qsizetype k = i + 1; k <= i + 360 && k < lines.size(); ++k)
                losses.push_back(lines[k].trimmed().split(' ').value(1).toDouble());
    return losses;
}

int smallestAt(const std::vector<double>& v) { return int(std::min_element(v.begin(), v.end()) - v.begin()); }

}  // namespace

class tst_Msi : public QObject {
    Q_OBJECT

private slots:
    void variantsReadAlike_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("tabs and CR LF") << antenna(QByteArray(keys).replace(' ', '\t').replace("\n", "\r\n"),
                                                   {"\t", "\r\n"})
                                        << "a.pln";
        QTest::newRow("CR alone") << antenna(QByteArray(keys).replace('\n', '\r'), {" ", "\r"}) << "a.msi";
        QTest::newRow("keys in mixed case") << antenna("name Testsektor\nFrequency 1850 MHz\nGain 10 DBI\n") << "a.msi";
        QTest::newRow("gain in dBd, the format's own unit")
            << antenna("NAME x\nGAIN " + QByteArray::number(10 - dBdVersatz, 'f', 8) + "\n") << "a.msi";
        QTest::newRow("angles with decimals, blanks around") << antenna(keys, {"   ", "  \n", "%1.00"}) << "a.msi";
        QTest::newRow("keys of its own, a key without value, blank lines")
            << antenna(keys + "ELECTRICAL_TILT 6\nPORT 1-2\nH_WIDTH\n\n\n") << "a.msi";
        QTest::newRow("a bare name on the first line") << antenna("ACME SX-65 17dBi\nGAIN 10 dBi\n") << "a.msi";
        QTest::newRow("no line end after the last row") << antenna(keys).chopped(1) << "a.msi";
        QTest::newRow("a .txt told by its keywords") << antenna(keys) << "antenne.txt";
        QTest::newRow("a byte-order mark before the first keyword") << "\xEF\xBB\xBF" + antenna(keys) << "antenne.txt";
    }
    void variantsReadAlike()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, name);
        const PatternRun plain = readText(antenna(keys));
        const PatternRun run = readText(text, name);
        QCOMPARE(run.frequencies.size(), std::size_t(1));
        const FrequencyPattern& a = plain.frequencies.front();
        const FrequencyPattern& b = run.frequencies.front();
        QVERIFY(b.hasH && b.hasV && !b.overGround);
        for (int i = 0; i <= 360; ++i) {
            QVERIFY2(std::abs(a.GewinnH[i] - b.GewinnH[i]) < 1e-4, qPrintable(QString::number(i)));
            QVERIFY2(std::abs(a.GewinnV[i] - b.GewinnV[i]) < 1e-4, qPrintable(QString::number(i)));
        }
    }

    // The file's H angle runs clockwise seen from above, 0 its boresight; its
    // V angle runs down from the forward horizon (90 the nadir, 270 the
    // zenith), so a downtilt is a small positive angle. Lobara holds H by φ,
    // counter-clockwise, and V by θ from the zenith, as a NEC model with its
    // beam along +x: the beam 30 deg clockwise is φ 330, 6 deg down is θ 96.
    void anglesAsANecModelHasThem()
    {
        const PatternRun run = readText(antenna(keys));
        const FrequencyPattern& f = run.frequencies.front();
        QCOMPARE(maximumAt(f.GewinnH), 330);
        QCOMPARE(maximumAt(f.GewinnV), 96);
        QCOMPARE(f.GewinnH[360], f.GewinnH[0]);
        QCOMPARE(f.GewinnV[180], float(10 - vLoss(90)));  // the nadir
        QCOMPARE(f.GewinnV[0], float(10 - vLoss(270)));   // the zenith
        const Figures fig = figuresOfFrequency(f, defaultZ0);
        QCOMPARE(fig.azimuth, std::optional(330));
        QCOMPARE(fig.maxGainDbi, std::optional(10.0));
        QCOMPARE(fig.stated.tilt, std::optional(6.0));
        QVERIFY(std::abs(*fig.beamwidthH - 40.0) < 0.5);
        QVERIFY(std::abs(*fig.beamwidthV - 10.0) < 0.2);

        // Written again, the beams are where the file had them.
        const QByteArray text = QByteArray::fromStdString(msiText(f, "x", "test.msi"));
        QCOMPARE(smallestAt(blockOf(text, "HORIZONTAL")), 30);
        QCOMPARE(smallestAt(blockOf(text, "VERTICAL")), 6);
        QVERIFY(text.contains("\r\nTILT ELECTRICAL 6.00\r\n"));
    }

    // On the screen (a view from above, 0 deg to the right, angles counter-clockwise) the H
    // beam lies 30 deg clockwise of 0, the V beam 6 deg past the forward horizon (90, at the
    // top), away from the zenith (0): where the trace reaches farthest from the centre.
    void beamsWhereTheDiagramsDrawThem()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath("konvention.msi");
        write(pfad, antenna(keys));
        frmHaupt w;
        MainCommands& c = w.commands();
        ScriptedDialogs& dialogs = scriptDialogs(c.dialog());
        dialogs.answers << pfad;
        c.mnuDateiOeffnen_Click();
        c.mnuHV_Click();
        const QImage& img = c.canvas().image();
        const auto farthest = [&](QRgb colour) {
            double weitester = -1;
            double winkel = 0;
            for (const QPoint& p : pixelsOf(img, colour)) {
                const double dx = p.x() - c.store().MitteX;
                const double dy = c.store().MitteY - p.y();
                if (std::hypot(dx, dy) > weitester) {
                    weitester = std::hypot(dx, dy);
                    winkel = std::atan2(dy, dx) * 180 / M_PI;
                }
            }
            return winkel < 0 ? winkel + 360 : winkel;
        };
        QVERIFY(std::abs(farthest(qRgb(0, 0, 128)) - 330) < 1.5);  // blue: H
        QVERIFY(std::abs(farthest(qRgb(128, 0, 0)) - 96) < 1.5);   // red: V
    }

    // A file not normalised (its smallest loss above 0) is drawn at its GAIN less that loss.
    void notNormalisedKeepsItsLevels()
    {
        Form f;
        f.extraLoss = 1.5;
        const FrequencyPattern p = readText(antenna(keys, f)).frequencies.front();
        QCOMPARE(p.maxGewinn, std::optional(8.5f));
        const Figures fig = figuresOfFrequency(p, defaultZ0);
        QCOMPARE(fig.maxGainDbi, std::optional(8.5));
        QCOMPARE(fig.stated.gainDbi, std::optional(10.0));
    }

    void statedFiguresBesideTheirOwn()
    {
        const PatternRun run =
            readText(antenna("NAME x\nFREQUENCY 2.45 GHz\nH_WIDTH 65\nV_WIDTH 9.5\n"
                             "FRONT_TO_BACK 25 dB\nGAIN 14 dBd\nTILT MECHANICAL\n"
                             "ELECTRICAL_TILT 4\n"));
        const FrequencyPattern& f = run.frequencies.front();
        QCOMPARE(f.mhz, std::optional(2450.0));
        QCOMPARE(f.name, QString("2450.000 MHz"));
        const StatedFigures want{14 + dBdVersatz, 65.0, 9.5, 25.0, 4.0};
        QCOMPARE(figuresOfFrequency(f, defaultZ0).stated, want);
        QCOMPARE(run.tables.size(), std::size_t(2));

        // What a figure cannot be is no statement.
        const PatternRun absurd = readText(antenna("H_WIDTH 720\nV_WIDTH -3\nFRONT_TO_BACK 1e9\nTILT 95\n"));
        QCOMPARE(absurd.frequencies.front().stated, StatedFigures{});
    }

    void badInput_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");  // empty: the file reads
        QTest::addColumn<bool>("hasH");
        QTest::addColumn<bool>("hasV");
        // Line 5 is "HORIZONTAL 360", 6..365 its rows, 366 "VERTICAL 360", 367..726 its rows.
        const QList<QByteArray> base = linesOf(antenna(keys));
        const auto with = [&](const std::function<void(QList<QByteArray>&)>& change) {
            QList<QByteArray> l = base;
            change(l);
            return joined(l);
        };
        const auto at = [](int zeile, const char* text) {
            return QStringLiteral("Datei %1, Zeile ") + QString::number(zeile) + QStringLiteral(": ")
                   + QString::fromUtf8(text);
        };
        QTest::newRow("H block a row short")
            << with([](auto& l) { l.removeAt(104); }) << "a.msi"
            << at(365, "der HORIZONTAL-Block hat 359 statt 360 Zeilen.") << false << false;
        QTest::newRow("V block cut off") << with([](auto& l) { l.resize(716); }) << "a.msi"
                                         << at(716, "der VERTICAL-Block hat 350 statt 360 Zeilen.") << false << false;
        QTest::newRow("count not 360") << with([](auto& l) { l[4] = "HORIZONTAL 361"; }) << "a.msi"
                                       << at(5, "HORIZONTAL nennt 361 Zeilen; Lobara liest 360, eine je Grad.") << false
                                       << false;
        QTest::newRow("count missing") << with([](auto& l) { l[365] = "VERTICAL"; }) << "a.msi"
                                       << at(366, "nach VERTICAL fehlt die Zahl der Zeilen, 360.") << false << false;
        QTest::newRow("angle repeated") << with([](auto& l) { l[55] = "49 3.0"; }) << "a.msi"
                                        << at(56, "der Winkel 49 steht zweimal.") << false << false;
        QTest::newRow("angles out of order")
            << with([](auto& l) { l.swapItemsAt(55, 56); }) << "a.msi"
            << at(57, "der Winkel 50 steht nicht in aufsteigender Folge.") << false << false;
        QTest::newRow("angle 360") << with([](auto& l) { l[725] = "360 0"; }) << "a.msi"
                                   << at(726, "der Winkel 360 liegt nicht in 0 bis 359.") << false << false;
        QTest::newRow("negative loss") << with([](auto& l) {
            l[55] = "50 -3.1";
        }) << "a.msi" << at(56, "die Dämpfung ist negativ; sie steht ohne Vorzeichen als dB unter dem Maximum.")
                                       << false << false;
        QTest::newRow("loss above 200 dB") << with([](auto& l) { l[566] = "200 200.5"; }) << "a.msi"
                                           << at(567, "die Dämpfung liegt über 200 dB.") << false << false;
        QTest::newRow("a row that is no number")
            << with([](auto& l) { l[55] = "50 tief"; }) << "a.msi"
            << at(56, "erwartet ist eine Zeile „Winkel Dämpfung“.") << false << false;
        QTest::newRow("a block twice") << with([&](auto& l) { l += base.mid(4, 361); }) << "a.msi"
                                       << at(728, "der HORIZONTAL-Block steht zweimal.") << false << false;
        QTest::newRow("a gain no antenna has") << with([](auto& l) { l[2] = "GAIN 1e300 dBi"; }) << "a.msi"
                                               << at(3, "der Gewinn liegt nicht in -200 bis 200 dB.") << false << false;
        QTest::newRow("rows with no block")
            << QByteArray("NAME x\n0 1.0\n") << "a.msi"
            << at(2, "Zeilen mit Winkel und Dämpfung ohne HORIZONTAL oder VERTICAL davor.") << false << false;
        QTest::newRow("keywords and no block")
            << QByteArray("NAME x\nGAIN 3\n") << "a.msi"
            << at(2, "die Datei hat keinen HORIZONTAL- und keinen VERTICAL-Block.") << false << false;
        QTest::newRow("a .txt that is neither MSI nor a listing")
            << QByteArray("Antennen für 2 m\nvon DL1ABC\n") << "notizen.txt"
            << "Datei %1 enthält kein verwendbares Strahlungsdiagramm." << false << false;
        // Sound where a part is missing: what is whole is read.
        QTest::newRow("loss of exactly 200 dB")
            << with([](auto& l) { l[566] = "200 200"; }) << "a.msi" << QString() << true << true;
        QTest::newRow("keyword lines with no value") << with([](auto& l) {
            l[0] = "NAME";
            l[2] = "GAIN";
        }) << "a.msi" << QString() << true << true;
        QTest::newRow("H alone") << with([](auto& l) { l.resize(365); }) << "a.msi" << QString() << true << false;
        QTest::newRow("V alone") << with([](auto& l) { l.remove(4, 361); }) << "a.msi" << QString() << false << true;
    }
    void badInput()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(bool, hasH);
        QFETCH(bool, hasV);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(name);
        write(pfad, text);
        PatternRun run;
        const LoadError e = loadRun(pfad, run);
        if (message.isEmpty()) {
            QCOMPARE(e, LoadError::None);
            QCOMPARE(run.frequencies.front().hasH, hasH);
            QCOMPARE(run.frequencies.front().hasV, hasV);
            return;
        }
        QCOMPARE(loadErrorText(e, pfad, run.problem), message.arg(pfad));
        QVERIFY(run.frequencies.empty());
    }

    // Lobara's own MSI of a nec2c run reads back to the run's cuts within 0.01 dB.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("lauf");
        QTest::newRow("Yagi in free space") << "nec2c/yagi3_14_fs361.out";
        QTest::newRow("Yagi over ground") << "nec2c/yagi3_14_gnd.out";
        QTest::newRow("sweep over ground") << "runs/yagi3_sweep_gnd_2fr.out";
        QTest::newRow("beam behind the V plane") << "beams/yagi3_back_gnd.out";
        QTest::newRow("cuts through a whole sphere") << "grids/grid_sphere_fs.out";
    }
    void roundTrip()
    {
        QFETCH(QString, lauf);
        PatternRun run;
        QCOMPARE(loadRun(testData(lauf), run), LoadError::None);
        cutRunThrough(run, {});
        for (const FrequencyPattern& f : run.frequencies) {
            // 0 deg of the file is the V plane's azimuth, for an H sweep that is a true ring.
            const int vorn = f.hElevation ? int(f.vAzimuth.value_or(0.0)) : 0;
            QCOMPARE(double(vorn), f.hElevation ? f.vAzimuth.value_or(0.0) : 0.0);
            const PatternRun back = readText(QByteArray::fromStdString(msiText(f, "x", lauf)));
            QCOMPARE(back.frequencies.size(), std::size_t(1));
            const FrequencyPattern& b = back.frequencies.front();
            QCOMPARE(b.mhz, f.mhz);
            const float tiefste = *f.maxGewinn - 200;
            for (int i = 0; i <= 360; ++i)
                if (const float h = f.GewinnH[(i + vorn) % 360]; h > tiefste)
                    QVERIFY2(std::abs(b.GewinnH[i] - h) <= 0.01, qPrintable(QString("H %1").arg(i)));
            for (int i = 0; i <= (f.overGround ? 180 : 360); ++i) {
                // Over ground the V sweep runs over the elevation, forward horizon 0, the zenith 90.
                const int theta = f.overGround ? (450 - i) % 360 : i;
                if (f.GewinnV[i] > tiefste)
                    QVERIFY2(std::abs(b.GewinnV[theta] - f.GewinnV[i]) <= 0.01, qPrintable(QString("V %1").arg(i)));
            }
            const Figures a = figuresOfFrequency(f, defaultZ0);
            const Figures c = figuresOfFrequency(b, defaultZ0);
            QVERIFY(std::abs(*a.maxGainDbi - *c.maxGainDbi) <= 0.01);
            QCOMPARE(c.stated.beamwidthH.has_value(), a.beamwidthH.has_value());
            if (a.beamwidthH)
                QVERIFY(std::abs(*c.stated.beamwidthH - *a.beamwidthH) <= 0.005);
        }
    }

    // A V plane between whole degrees (a grid's chosen plane): the H ring is
    // written from that azimuth on, interpolated in dB between its degrees.
    void planeBetweenWholeDegrees()
    {
        FrequencyPattern f;
        f.hasH = f.hasV = true;
        f.hElevation = 0.0;
        f.vAzimuth = 20.5;
        for (int i = 0; i <= 360; ++i) {
            f.WinkelH[i] = f.WinkelV[i] = float(i);
            f.GewinnH[i] = float(5 * std::cos((i - 20) * M_PI / 180) - 5);
            f.GewinnV[i] = -30;
        }
        const std::vector<double> h = blockOf(QByteArray::fromStdString(msiText(f, "x", "x")), "HORIZONTAL");
        QCOMPARE(h.size(), std::size_t(360));
        for (int a = 0; a < 360; ++a) {
            const int k = ((20 - a) % 360 + 360) % 360;  // 20.5 - a lies between k and k + 1
            const double want = -(double(f.GewinnH[k]) + f.GewinnH[k + 1]) / 2;
            QVERIFY2(std::abs(h[std::size_t(a)] - want) <= 0.01,
                     qPrintable(QString("%1: %2 %3").arg(a).arg(h[std::size_t(a)]).arg(want)));
        }
    }

    // lobara-render --format msi --every-frequency: one file per frequency, each its own.
    void renderWritesOneFilePerFrequency() {
        QTemporaryDir dir;
        const QString lauf = testData("runs/yagi3_sweep_gnd_2fr.out");
        const RenderRun r = runRender({"--format", "msi", "--every-frequency", "-o", dir.path(), lauf});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.exitCode, 0);
        const QStringList names = QDir(dir.path()).entryList(QDir::Files);
        QCOMPARE(names, (QStringList{"yagi3_sweep_gnd_2fr.out_14.000MHz.msi", "yagi3_sweep_gnd_2fr.out_14.150MHz.msi",
                                     "yagi3_sweep_gnd_2fr.out_14.300MHz.msi"}));
        for (const QString& name : names) {
            const QByteArray text = contents(dir.filePath(name));
            QVERIFY(text.startsWith("NAME " + QFileInfo(name).completeBaseName().toUtf8() + "\r\nMAKE Lobara\r\n"));
            QVERIFY(text.contains("\r\nCOMMENT Lobara, aus yagi3_sweep_gnd_2fr.out\r\n"));
            const PatternRun back = readText(text);
            QCOMPARE(back.frequencies.front().name + ".msi", name.section('_', -1).replace("MHz", " MHz"));
        }

        const QString eine = dir.filePath("eine.msi");
        QCOMPARE(runRender({"--frequency", "14.15", "-o", eine, lauf}).exitCode, 0);
        QCOMPARE(contents(eine),
                 contents(dir.filePath(names[1])).replace("NAME yagi3_sweep_gnd_2fr.out_14.150MHz", "NAME eine"));
    }

    void windowOpensAndSavesMsi()
    {
        QTemporaryDir dir;
        frmHaupt w;
        MainCommands& c = w.commands();
        ScriptedDialogs& dialogs = scriptDialogs(c.dialog());
        MessageRecorder messages;
        dialogs.answers << testData("msi/sektor_tilt6.msi");
        c.mnuDateiOeffnen_Click();
        dialogs.answers << testData("msi/flach_dbi.pln");
        c.mnuDateiVergleichen_Click();
        QCOMPARE(messages.texts, QStringList());
        QCOMPARE(c.store().DateiPfad, testData("msi/sektor_tilt6.msi"));
        QCOMPARE(c.store().VglPfad, testData("msi/flach_dbi.pln"));
        QCOMPARE(c.store().MaxGewinn, float(15.5 + dBdVersatz));

        const QString ziel = dir.filePath("sektor");
        dialogs.answers << ziel + ".msi";
        c.mnuDateiSpeichern_Click();
        const PatternRun back = readText(contents(ziel + ".msi"));
        const FrequencyPattern& shown = c.run().frequencies.front();
        for (int i = 0; i <= 360; ++i) {
            QVERIFY(std::abs(back.frequencies.front().GewinnH[i] - shown.GewinnH[i]) <= 0.01);
            QVERIFY(std::abs(back.frequencies.front().GewinnV[i] - shown.GewinnV[i]) <= 0.01);
        }
        // Without an ending the filter chosen decides.
        dialogs.answers << ziel;
        c.dialog().FilterIndex = 3;
        c.mnuDateiSpeichern_Click();
        QVERIFY(contents(ziel).startsWith("NAME sektor\r\n"));
        dialogs.answers << ziel + ".plt";
        c.mnuDateiSpeichern_Click();
        QVERIFY(!contents(ziel + ".plt").startsWith("NAME"));

        const QString kaputt = dir.filePath("kaputt.msi");
        write(kaputt, "NAME x\nHORIZONTAL 360\n0 0\n");
        dialogs.answers << kaputt;
        c.mnuDateiOeffnen_Click();
        QCOMPARE(messages.texts,
                 QStringList{"Datei " + kaputt + ", Zeile 3: der HORIZONTAL-Block hat 1 statt 360 Zeilen."});
        QCOMPARE(c.store().DateiPfad, testData("msi/sektor_tilt6.msi"));
    }
};

QTEST_MAIN(tst_Msi)
#include "tst_msi.moc"
