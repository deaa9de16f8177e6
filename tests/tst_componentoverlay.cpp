// lobara-render --polarisation with a list: the first component is the
// pattern, drawn as it is alone; each further one is laid over it in its own
// colour and dash, with a legend naming every one.
#include "RenderProcess.h"
#include "TestSupport.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QRgb lhcpFarbe = qRgb(200, 0, 200);
const QRgb horizontalFarbe = qRgb(0, 128, 128);
const QRect legendenFeld(0, 30, 190, 50);

}  // namespace

class tst_ComponentOverlay : public QObject {
    Q_OBJECT
private slots:
    void furtherComponentsLieOverTheFirst_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QStringList>("ansicht");
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QRgb>("farbe");
        QTest::addColumn<QString>("legende");
        QTest::newRow("helix, polar V: RHCP and its cross-polar")
            << "helix_rhcp_gnd.out" << QStringList{"--plane", "v", "--unit", "dbi"} << "rhcp,lhcp" << lhcpFarbe
            << "Gewinn LHCP = -5.7 dBic";
        QTest::newRow("dipole, cartesian H + V: vertical and horizontal")
            << "dipole_h_gnd.out" << QStringList{"--mode", "cartesian", "--plane", "hv"} << "vertical,horizontal"
            << horizontalFarbe << "Gewinn H =  4.9 dBd";
    }
    void furtherComponentsLieOverTheFirst()
    {
        QFETCH(QString, datei);
        QFETCH(QStringList, ansicht);
        QFETCH(QString, liste);
        QFETCH(QRgb, farbe);
        QFETCH(QString, legende);
        QTemporaryDir dir;
        const QString pfad = testData("polarisation/" + datei);
        const QString erste = liste.section(',', 0, 0);
        const RenderRun allein = runRender(ansicht + QStringList{"--polarisation", erste, "-o", dir.filePath("a.png"), pfad});
        const RenderRun mit = runRender(ansicht + QStringList{"--polarisation", liste, "-o", dir.filePath("b.png"), pfad});
        QCOMPARE(allein.exitCode, 0);
        QCOMPARE(mit.exitCode, 0);
        QVERIFY2(mit.out.contains(legende), qPrintable(mit.out));
        QVERIFY(mit.out.startsWith(allein.out.section('\t', 0, -2)));
        const QImage a = QImage(dir.filePath("a.png")).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(dir.filePath("b.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(countPixels(a, farbe), 0);
        QVERIFY(countPixels(b, farbe) > 100);
        // Outside the legend, what changed is the further trace alone.
        int anders = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y) && !legendenFeld.contains(x, y)) {
                    ++anders;
                    QVERIFY2(b.pixel(x, y) == farbe, qPrintable(QString("%1,%2").arg(x).arg(y)));
                }
        QVERIFY(anders > 100);
    }

    // The frequency-response chart draws the axial ratio where --polarisation read it.
    void sweepChartShowsTheAxialRatio()
    {
        QTemporaryDir dir;
        const QString pfad = testData("polarisation/helix_rhcp_sweep_gnd.out");
        QCOMPARE(runRender({"--sweep", "--polarisation", "rhcp", pfad, "-o", dir.filePath("mit.png")}).exitCode, 0);
        QCOMPARE(runRender({"--sweep", pfad, "-o", dir.filePath("ohne.png")}).exitCode, 0);
        const QRgb weinrot = qRgb(0x88, 0x22, 0x55);
        QVERIFY(countPixels(QImage(dir.filePath("mit.png")).convertToFormat(QImage::Format_RGB32), weinrot) > 100);
        QCOMPARE(countPixels(QImage(dir.filePath("ohne.png")).convertToFormat(QImage::Format_RGB32), weinrot), 0);
    }

    // The chart names the component whose gain it draws, circular ones in
    // dBic, on the lower panel's heading and the gain's legend; alone and
    // with --together. The SVG holds the chart's texts as they are drawn.
    void sweepChartNamesTheComponent_data()
    {
        QTest::addColumn<QStringList>("optionen");
        QTest::addColumn<QStringList>("texte");
        QTest::addColumn<QStringList>("nicht");
        const QStringList alle{"Gewinn in dBi", "Gewinn V in dBi", "Gewinn RHCP in dBic", "Gewinn LHCP in dBic",
                               "dBi, dB", "dBic, dB"};
        const auto ausser = [&](const QStringList& texte) {
            QStringList n = alle;
            for (const QString& t : texte)
                n.removeAll(t);
            return n;
        };
        const QStringList total{"Gewinn in dBi", "dBi, dB"};
        const QStringList rhcp{"Gewinn RHCP in dBic", "dBic, dB"};
        QTest::newRow("total") << QStringList{} << total << ausser(total);
        QTest::newRow("total asked for") << QStringList{"--polarisation", "total"} << total << ausser(total);
        QTest::newRow("rhcp") << QStringList{"--polarisation", "rhcp"} << rhcp << ausser(rhcp);
        QTest::newRow("the first of a list") << QStringList{"--polarisation", "rhcp,lhcp"} << rhcp << ausser(rhcp);
        const QStringList vertikal{"Gewinn V in dBi", "dBi, dB"};
        QTest::newRow("vertical: dBi") << QStringList{"--polarisation", "vertical"} << vertikal << ausser(vertikal);
        const QStringList lhcp{"Gewinn LHCP in dBic"};
        QTest::newRow("together, lhcp") << QStringList{"--together", "--polarisation", "lhcp"} << lhcp << ausser(lhcp);
        QTest::newRow("together, total") << QStringList{"--together"} << QStringList{"Gewinn in dBi"}
                                         << ausser({"Gewinn in dBi"});
    }
    void sweepChartNamesTheComponent()
    {
        QFETCH(QStringList, optionen);
        QFETCH(QStringList, texte);
        QFETCH(QStringList, nicht);
        QTemporaryDir dir;
        const QString bild = dir.filePath("gang.svg");
        const RenderRun r = runRender(QStringList{"--sweep"} + optionen
                             + QStringList{"-o", bild, testData("polarisation/helix_rhcp_sweep_gnd.out")});
        QCOMPARE(r.exitCode, 0);
        QFile f(bild);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(f.readAll());
        for (const QString& t : texte)
            QVERIFY2(svg.contains(">" + t + "<"), qPrintable(t));
        for (const QString& t : nicht)
            QVERIFY2(!svg.contains(">" + t + "<"), qPrintable(t));
    }

    // A file with the total alone is drawn as its total, without a legend.
    void totalAloneHasNoOverlay()
    {
        QTemporaryDir dir;
        const RenderRun r = runRender({"--polarisation", "rhcp,lhcp", "-o", dir.filePath("c.png"), testData("nec81/dipole14_fs181.out")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.contains("dipole14_fs181.out"));
        QCOMPARE(countPixels(QImage(dir.filePath("c.png")).convertToFormat(QImage::Format_RGB32), lhcpFarbe), 0);
        QVERIFY(!r.out.contains("LHCP"));
    }
};

QTEST_MAIN(tst_ComponentOverlay)
#include "tst_componentoverlay.moc"
