// The Frequenzgang window's file commands: a measurement laid over the run,
// the run saved as Touchstone.
#include "MainCommands.h"

#include "AtomicReplace.h"
#include "CommonDialog.h"
#include "FileNameBytes.h"
#include "MessageBox.h"
#include "PatternFile.h"
#include "Swr.h"
#include "TouchstoneReader.h"
#include "frmFrequenzgang.h"

#include <QCoreApplication>
#include <QFileInfo>

void MainCommands::loadMeasurement()
{
    if (!frequenzgang_)
        return;
    CommonDialog& d = dialog();
    d.DialogTitle = QCoreApplication::translate("MainCommands", "Messung laden");
    d.InitDir = QFileInfo(store_.DateiPfad).absolutePath();
    d.FileName.clear();
    d.CancelError = false;
    d.Filter = QCoreApplication::translate("MainCommands",
                                           "Touchstone (*.s1p)|*.s1p|Touchstone 2.0 (*.ts)|*.ts|Alle Dateien (*.*)|*.*");
    d.Flags = cdlOFNHideReadOnly;
    d.ShowOpen();
    const QString pfad = d.FileName;
    if (pfad.isEmpty())
        return;
    // A file that cannot be read leaves the chart as it was.
    const TouchstoneResult read = readTouchstoneFile(pfad);
    if (!read.port) {
        MsgBox(read.error);
        return;
    }
    frequenzgang_->setMeasured(*read.port, pfad);
}

void MainCommands::saveTouchstone()
{
    if (!frequenzgang_)
        return;
    CommonDialog& d = dialog();
    d.DialogTitle = QCoreApplication::translate("MainCommands", "Frequenzgang speichern als Touchstone");
    d.InitDir = QFileInfo(store_.DateiPfad).absolutePath();
    d.FileName = frequenzgang_->touchstoneName();
    d.CancelError = false;
    d.Filter = QCoreApplication::translate("MainCommands", "Touchstone (*.s1p)|*.s1p");
    d.Flags = cdlOFNOverwritePrompt;
    d.ShowSave();
    const QString pfad = d.FileName;
    if (pfad.isEmpty())
        return;
    if (!replaceFile(pfad, QByteArray::fromStdString(frequenzgang_->touchstone())))
        MsgBox(QCoreApplication::translate("MainCommands", "Datei %1 kann nicht geschrieben werden.")
                   .arg(nameForDisplay(pfad)));
}

bool MainCommands::offerResponse(const QString& pfad)
{
    PatternRun lauf;
    loadRun(pfad, lauf);
    if (!onlyDirections(lauf))
        return false;
    if (!MsgBoxYesNo(QCoreApplication::translate("MainCommands",
                                                 "Datei %1 enthält nur einzelne Richtungen, keinen Schnitt; "
                                                 "Frequenzgang und Kennzahlen zeigt das Fenster Frequenzgang. "
                                                 "Das Fenster Frequenzgang öffnen?")
                         .arg(nameForDisplay(pfad))))
        return true;
    if (!frequenzgang_)
        openResponseWindow();
    frequenzgang_->showDirectionsOnly(lauf, pfad, defaultZ0);
    raiseResponseWindow();
    return true;
}
