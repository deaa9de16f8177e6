// The beamwidth captions of the window: engine output shows the -3 dB widths
// of the figures (each cut's own main lobe), rounded, held against the
// independent reading of figures_reference.py; NEC81 files keep their rule.
#include "CanvasLabel.h"
#include "MainCommands.h"
#include "TestSupport.h"
#include "frmHaupt.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// beamwidth_h_deg and beamwidth_v_deg of figures_expected.csv by "file@frequency".
using Widths = QMap<QString, QPair<QString, QString>>;

Widths referenceWidths()
{
    Widths out;
    for (const char* folder : {"beams", "runs"}) {
        QFile f(testData(QLatin1String(folder) + QStringLiteral("/figures_expected.csv")));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("no figures_expected.csv in %s", folder);
        const QStringList kopf = QString::fromUtf8(f.readLine()).trimmed().split(',');
        const qsizetype h = kopf.indexOf("beamwidth_h_deg");
        const qsizetype v = kopf.indexOf("beamwidth_v_deg");
        while (!f.atEnd()) {
            const QStringList r = QString::fromUtf8(f.readLine()).trimmed().split(',');
            out[r[0] + '@' + r[1]] = {r[h], r[v]};
        }
    }
    return out;
}

// The caption of a width as the figures give it: rounded halves to even, a dash when empty.
QString caption(const QString& breite, const char* vor, const char* nach, const char* strich)
{
    if (breite.isEmpty())
        return QString::fromUtf8(strich);
    return QString::fromUtf8(vor) + QString::number(std::nearbyint(breite.toDouble())) + QString::fromUtf8(nach);
}

struct Window {
    frmHaupt w;
    ScriptedDialogs& dialogs = scriptDialogs(w.commands().dialog());
    MessageRecorder messages;

    void run(const char* command, const QString& pfad = {})
    {
        if (!pfad.isEmpty())
            dialogs.answers << pfad;
        runItem(w, command);
    }
    QString h() { return w.commands().labels().Label_3DB_H->text(); }
    QString v() { return w.commands().labels().Label_3dB_V->text(); }
};

}  // namespace

class tst_BeamCaptions : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // The plot file copied where no deck lies beside it.
    QString alone(const QString& datei)
    {
        const QString ziel = dir_.filePath(QFileInfo(datei).fileName());
        QFile::remove(ziel);
        QFile::copy(testData(datei), ziel);
        return ziel;
    }

private slots:
    void captionsOfTheFile_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("v");
        const Widths ref = referenceWidths();
        const struct {
            const char* name;
            QString datei;
            const char* record;
        } engine[] = {
            {"dipole over ground, listing", testData("beams/dipole20_gnd10.out"), "dipole20_gnd10.out@14.200"},
            {"dipole, plot file beside its deck", testData("beams/dipole20_gnd10.plt"), "dipole20_gnd10.out@14.200"},
            {"dipole, plot file alone", alone("beams/dipole20_gnd10.plt"), "dipole20_gnd10.out@14.200"},
            {"Yagi to 180 deg, listing", testData("beams/yagi3_back_gnd.out"), "yagi3_back_gnd.out@14.150"},
            {"Yagi, plot file beside its deck", testData("beams/yagi3_back_gnd.plt"), "yagi3_back_gnd.out@14.150"},
            {"Yagi, plot file alone", alone("beams/yagi3_back_gnd.plt"), "yagi3_back_gnd.out@14.150"},
            {"no azimuth cut: H empty", testData("runs/yagi3_sweep_gnd.out"), "yagi3_sweep_gnd.out@14.000"},
            {"no vertical cut: V empty", testData("runs/dipole_azimuth_only.out"), "dipole_azimuth_only.out@14.200"},
            {"vertical cut to the zenith: H empty", testData("runs/vertical_help_order_coarse.out"),
             "vertical_help_order_coarse.out@14.000"},
        };
        for (const auto& e : engine) {
            QVERIFY2(ref.contains(e.record), e.record);
            const auto& [h, v] = ref[e.record];
            QTest::newRow(e.name) << e.datei << caption(h, " H-Diagramm -3dB =  ", "°", " H-Diagramm -3dB = –")
                                  << caption(v, "V-Diagramm -3dB =  ", "° ", "V-Diagramm -3dB = – ");
        }
        // The same Yagi as a NEC81 listing over ground: measured from index 0
        // against the file's maximum, as ever, not the 64 and 21 of its figures.
        QTest::newRow("NEC81 over ground keeps its rule")
            << testData("nec81/yagi3_14_gnd.out") << " H-Diagramm -3dB =  60°" << "V-Diagramm -3dB =  2° ";
        QTest::newRow("NEC81 half pattern, V none") << testData("nec81/dipole14_fs181.plt")
                                                     << " H-Diagramm -3dB =  78°" << "";
    }
    // Each file opened after another one with both widths: nothing of it stays.
    void captionsOfTheFile()
    {
        QFETCH(QString, datei);
        QFETCH(QString, h);
        QFETCH(QString, v);
        Window f;
        f.run("mnuDateiÖffnen", testData("nec2c/yagi3_14_fs361.out"));
        f.run("mnuDateiÖffnen", datei);
        QVERIFY(f.messages.texts.isEmpty());
        QCOMPARE(f.h(), h);
        QCOMPARE(f.v(), v);
        f.run("mnuKartesisch");
        f.run("mnuHV");
        QCOMPARE(f.h(), h);
        QCOMPARE(f.v(), v);
    }

    // A NEC81 half pattern in free space laid over an engine run sets the
    // shared point count and ground flag; the run's captions still measure its
    // own cut over ground, whose lobe ends at the horizon (a circle would go on
    // into the mirror image and double the width).
    void aComparisonLeavesTheMainWidths()
    {
        Window f;
        f.run("mnuDateiÖffnen", testData("runs/vertical_help_order_coarse.out"));
        const QString h = f.h();
        const QString v = f.v();
        QCOMPARE(v, QString("V-Diagramm -3dB =  39° "));
        f.run("mnuDateiVergleichen", testData("nec81/dipole14_fs181.plt"));
        f.run("mnuVergleichen");
        f.run("mnuvertikal");
        QCOMPARE(f.w.commands().store().Punkte, 181);
        QCOMPARE(f.h(), h);
        QCOMPARE(f.v(), v);
        QVERIFY(f.messages.texts.isEmpty());
    }
};

QTEST_MAIN(tst_BeamCaptions)
#include "tst_beamcaptions.moc"
