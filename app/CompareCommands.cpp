// The "Vergleichen" menu: a second pattern drawn over the first.
#include "MainCommands.h"

#include "CanvasLabel.h"
#include "CommonDialog.h"
#include "MessageBox.h"
#include "PatternFile.h"
#include "SweepCompletion.h"

#include <QDir>

void MainCommands::mnuDateiVergleichen_Click()
{
    CommonDialog& d = dialog();
    d.InitDir = QDir::currentPath();
    d.DialogTitle = QStringLiteral("Öffnen einer NEC81-Datei");
    d.Filter = QStringLiteral("Alle Dateien (*.*)|*.*|PLT-Dateien (*.plt)|*.plt|OUT-Dateien (*.out)|*.OUT");
    d.ShowOpen();
    // A cancelled dialog changes nothing: the comparison read before keeps its file.
    if (!d.FileName.isEmpty())
        openComparison(d.FileName);
}

// What the comparison's "Datei öffnen" does with the chosen path. A file that
// cannot be used keeps the comparison read before, path included.
bool MainCommands::openComparison(const QString& pfad)
{
    if (const LoadError fehler = loadComparisonPattern(store_, pfad, &vglLauf_); fehler != LoadError::None) {
        MsgBox(loadErrorText(fehler, pfad));
        return false;
    }
    comparisonAtMainFrequency();
    view_.VergleichenEnabled = true;
    view_.vergleichloeschenEnabled = true;
    drawComparison();
    return true;
}

void MainCommands::mnuVergleichen_Click()
{
    if (store_.Punkte < 360)
        VergleichErgaenzen(store_);
    drawComparison();
}

void MainCommands::mnuvergleichloeschen_Click()
{
    labels().LabelDateiVergleich->setCaption(QString());
    labels().LabelGewinnvergleich->setCaption(QString());
    // The traces go too: the view is drawn again as the open command draws it.
    redrawView(ScaleLabels::OnPolarGrid);
    view_.DateiVergleichenEnabled = false;
    view_.VergleichenEnabled = false;
    view_.vergleichloeschenEnabled = false;
}
