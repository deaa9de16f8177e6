// "Datei speichern": the main pattern as a plot file, or its frequency shown as an MSI/Planet file.
#include "MainCommands.h"

#include "CommonDialog.h"
#include "FileNameBytes.h"
#include "MessageBox.h"
#include "MsiWriter.h"
#include "PatternExport.h"
#include "SaveProposal.h"

#include <QCoreApplication>
#include <QFileInfo>

void MainCommands::mnuDateiSpeichern_Click()
{
    if (store_.DateiPfad.isEmpty()) {
        MsgBox(QCoreApplication::translate("MainCommands",
                                           "Es ist kein Diagramm geladen, das gespeichert werden könnte."));
        return;
    }
    CommonDialog& d = dialog();
    d.DialogTitle = QCoreApplication::translate("MainCommands", "NEC81 Datei speichern als...");
    // Not the name an earlier dialog left, which may be the listing itself.
    d.InitDir = QFileInfo(store_.DateiPfad).absolutePath();
    d.FileName = saveProposal(store_.DateiPfad, store_.VglPfad);
    d.CancelError = false;
    d.Filter = QCoreApplication::translate("MainCommands",
                                           "NEC-Datei (*.plt)|*.plt|NEC-Datei (*. )|*.|MSI/Planet-Datei (*.msi)|*.msi");
    d.Flags = cdlOFNOverwritePrompt;
    d.ShowSave();
    const QString pfad = d.FileName;
    if (pfad.isEmpty())
        return;
    // The name's ending decides; a name without one, the filter chosen.
    const QString endung = QFileInfo(pfad).suffix().toLower();
    const bool msi = endung.isEmpty() ? d.FilterIndex == 3
                                      : endung == QLatin1String("msi") || endung == QLatin1String("pln");
    if (!(msi ? saveMsi(picture_.shownFrequency(), pfad, store_.DateiPfad) : savePattern(store_, pfad)))
        MsgBox(QCoreApplication::translate("MainCommands", "Datei %1 kann nicht geschrieben werden.")
                   .arg(nameForDisplay(pfad)));
}
