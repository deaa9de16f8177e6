// Opening the main pattern: from the command line and with "Datei öffnen".
#include "MainCommands.h"

#include "CommandLine.h"
#include "CommonDialog.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "PatternFile.h"
#include "StatusBar.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>

namespace {

QString pointCount(int punkte)
{
    return QString::fromStdString(numberText(static_cast<std::int16_t>(punkte - 1)));
}

}  // namespace

void MainCommands::StartdateiLaden(const QString& kommandozeile)
{
    const QString pfad = startPath(kommandozeile);
    if (pfad.isEmpty())
        return;
    if (!openMain(pfad))
        return;
    controls_.Label_MaxWi.setText(pointCount(store_.Punkte));
    controls_.Label_MaxWi.adjustSize();  // it lies under the status bar, which shows the count too
}

void MainCommands::mnuDateiOeffnen_Click()
{
    CommonDialog& d = dialog();
    d.InitDir = QDir::currentPath();
    d.FilterIndex = 1;
    d.Flags = cdlOFNHideReadOnly;
    d.DialogTitle = QCoreApplication::translate("MainCommands", "Öffnen einer NEC81-Datei");
    d.Filter = QCoreApplication::translate("MainCommands",
                                           "Alle Dateien (*.*)|*.*|PLT-Dateien (*.plt)|*.plt|OUT-Dateien (*.out)|*.out"
                                           "|MSI-Dateien (*.msi, *.pln)|*.msi;*.pln");
    d.ShowOpen();
    // A cancelled dialog changes nothing: the diagram shown keeps its file.
    if (!d.FileName.isEmpty())
        openMain(d.FileName);
}

// What "Datei öffnen" does with the chosen path.
bool MainCommands::openMain(const QString& pfad)
{
    if (!loadAndDraw(pfad))
        return false;
    showPointCount(store_.Punkte);
    return true;
}

void MainCommands::showPointCount(int punkte) { statusBar().setPanelText(2, pointCount(punkte)); }

// Reads the main pattern and redraws it in the current mode. A file that
// cannot be used is reported and changes nothing.
bool MainCommands::loadAndDraw(const QString& pfad)
{
    if (const LoadError fehler = picture_.openMain(pfad); fehler != LoadError::None) {
        if (fehler != LoadError::NoCut || !offerResponse(pfad))
            MsgBox(loadErrorText(fehler, pfad, picture_.readProblem()));
        return false;
    }
    showFrequency();
    showResponse();
    return true;
}
