// The "Vergleichen" menu: a second pattern drawn over the first.
#include "MainCommands.h"

#include "CommonDialog.h"
#include "MessageBox.h"
#include "PatternFile.h"

#include <QCoreApplication>
#include <QDir>

void MainCommands::mnuDateiVergleichen_Click()
{
    CommonDialog& d = dialog();
    d.InitDir = QDir::currentPath();
    d.DialogTitle = QCoreApplication::translate("MainCommands", "Öffnen einer NEC81-Datei");
    d.Filter = QCoreApplication::translate("MainCommands",
                                           "Alle Dateien (*.*)|*.*|PLT-Dateien (*.plt)|*.plt|OUT-Dateien (*.out)|*.OUT"
                                           "|MSI-Dateien (*.msi, *.pln)|*.msi;*.pln");
    d.ShowOpen();
    // A cancelled dialog changes nothing: the comparison read before keeps its file.
    if (!d.FileName.isEmpty())
        openComparison(d.FileName);
}

// What the comparison's "Datei öffnen" does with the chosen path.
bool MainCommands::openComparison(const QString& pfad)
{
    if (const LoadError fehler = picture_.openComparison(pfad); fehler != LoadError::None) {
        MsgBox(loadErrorText(fehler, pfad, picture_.readProblem()));
        return false;
    }
    return true;
}

void MainCommands::mnuVergleichen_Click() { picture_.completeComparison(); }

void MainCommands::mnuvergleichloeschen_Click() { picture_.clearComparison(); }
