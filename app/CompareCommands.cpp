// The "Vergleichen" menu: a second pattern drawn over the first.
#include "frmHaupt.h"

#include "CanvasLabel.h"
#include "Diagram.h"
#include "MessageBox.h"
#include "PatternFile.h"
#include "SweepCompletion.h"

#include <QAction>
#include <QDir>

namespace {

// Draws the comparison pattern over whatever the canvas shows, in the view the
// marks select.
void VergleichZeichnen(frmHaupt& w)
{
    Diagram& d = w.diagram();
    const std::int16_t kartesisch = w.mark(Mark::Kartesisch);
    if (kartesisch == 0)
        d.PolarVergleich();
    if ((kartesisch & w.mark(Mark::HV)) != 0)
        d.KartVergleichHV();
    if ((kartesisch & w.mark(Mark::Horizontal)) != 0)
        d.KartVergleich(QStringLiteral("H"));
    if ((kartesisch & w.mark(Mark::vertikal)) != 0)
        d.KartVergleich(QStringLiteral("V"));
}

}  // namespace

void frmHaupt::mnuDateiVergleichen_Click()
{
    cdlAllgemein.InitDir = QDir::currentPath();
    cdlAllgemein.DialogTitle = QStringLiteral("Öffnen einer NEC81-Datei");
    cdlAllgemein.Filter = QStringLiteral("Alle Dateien (*.*)|*.*|PLT-Dateien (*.plt)|*.plt|OUT-Dateien (*.out)|*.OUT");
    cdlAllgemein.ShowOpen();
    const QString pfad = cdlAllgemein.FileName;
    if (pfad.isEmpty()) {
        store_.VglPfad.clear();
        return;
    }
    // A file that cannot be used keeps the comparison read before, path included.
    if (const LoadError fehler = vergleichsmusterLaden(store_, pfad); fehler != LoadError::None) {
        MsgBox(ladefehlerText(fehler, pfad));
        return;
    }
    mnuVergleichen->setEnabled(true);
    mnuvergleichlöschen->setEnabled(true);
    VergleichZeichnen(*this);
}

void frmHaupt::mnuVergleichen_Click()
{
    if (store_.Punkte < 360)
        VergleichErgaenzen(store_);
    VergleichZeichnen(*this);
}

void frmHaupt::mnuvergleichlöschen_Click()
{
    labels.LabelDateiVergleich->setCaption(QString());
    labels.LabelGewinnvergleich->setCaption(QString());
    mnuDateiVergleichen->setEnabled(false);
    mnuVergleichen->setEnabled(false);
    mnuvergleichlöschen->setEnabled(false);
}
