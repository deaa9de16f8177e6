// Opening the main pattern: from the command line and with "Datei öffnen".
#include "frmHaupt.h"

#include "Canvas.h"
#include "CommandLine.h"
#include "Diagram.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "PatternFile.h"
#include "StatusBar.h"

#include <QAction>
#include <QDir>
#include <QLabel>

namespace {

QString punktzahl(const PatternStore& s)
{
    return QString::fromStdString(numberText(static_cast<std::int16_t>(s.Punkte - 1)));
}

}  // namespace

void frmHaupt::StartdateiLaden(const QString& kommandozeile)
{
    const QString pfad = startPfad(kommandozeile);
    if (pfad.isEmpty())
        return;
    if (!ladenUndZeichnen(pfad))
        return;
    Label_MaxWi->setText(punktzahl(store_));
    Label_MaxWi->adjustSize();
    StatusBar1->setPanelText(2, punktzahl(store_));  // Label_MaxWi lies under the status bar
    mnuDateiVergleichen->setEnabled(true);
}

void frmHaupt::mnuDateiÖffnen_Click()
{
    cdlAllgemein.InitDir = QDir::currentPath();
    cdlAllgemein.FilterIndex = 1;
    cdlAllgemein.Flags = cdlOFNHideReadOnly;
    cdlAllgemein.DialogTitle = QStringLiteral("Öffnen einer NEC81-Datei");
    cdlAllgemein.Filter = QStringLiteral("Alle Dateien (*.*)|*.*") + QStringLiteral("|PLT-Dateien (*.plt)|*.plt")
                          + QStringLiteral("|OUT-Dateien (*.out)|*.out");
    cdlAllgemein.ShowOpen();
    const QString pfad = cdlAllgemein.FileName;
    if (pfad.isEmpty()) {
        store_.DateiPfad.clear();
        return;
    }
    if (!ladenUndZeichnen(pfad))
        return;
    StatusBar1->setPanelText(2, punktzahl(store_));
    mnuDateiVergleichen->setEnabled(true);
}

// Reads the main pattern and redraws it in the current mode. A file that
// cannot be used is reported and changes nothing.
bool frmHaupt::ladenUndZeichnen(const QString& pfad)
{
    if (const LoadError fehler = hauptmusterLaden(store_, pfad); fehler != LoadError::None) {
        MsgBox(ladefehlerText(fehler, pfad));
        return false;
    }
    PicDiagramm->clear();
    Diagram& d = *diagram_;
    if (mark(Mark::Polar_z) != 0 || mark(Mark::Polar_v) != 0) {
        setMark(mnuHorizontal, true);
        polarGitter();
        if (mark(Mark::Polar_z) != 0)
            d.SkalaPolarZentriert();
        if (mark(Mark::Polar_v) != 0)
            d.SkalaPolarVersetzt();
        d.PolarKurven();
    }
    if (mark(Mark::Kartesisch) == markSet) {
        PicDiagramm->clear();
        if (mark(Mark::HV) == markSet) {
            d.KartGitterHalb(0);
            d.KartGitterHalb(257);
            d.KartKurvenHV();
        }
        if (mark(Mark::Horizontal) == markSet) {
            d.KartGitter(QStringLiteral("H"));
            d.KartKurve(QStringLiteral("H"));
        }
        if (mark(Mark::vertikal) == markSet) {
            d.KartGitter(QStringLiteral("V"));
            d.KartKurve(QStringLiteral("V"));
        }
    }
    return true;
}
