// "Datei speichern": the main pattern as a plot file.
#include "MainCommands.h"

#include "CommonDialog.h"
#include "MessageBox.h"
#include "PatternExport.h"

void MainCommands::mnuDateiSpeichern_Click()
{
    CommonDialog& d = dialog();
    d.DialogTitle = QStringLiteral("NEC81 Datei speichern als...");
    d.CancelError = false;
    d.Filter = QStringLiteral("NEC-Datei (*.plt)|*.plt|NEC-Datei (*. )|*.");
    d.Flags = cdlOFNOverwritePrompt;
    d.ShowSave();
    const QString pfad = d.FileName;
    if (pfad.isEmpty())
        return;
    if (!musterSpeichern(store_, pfad))
        MsgBox(QStringLiteral("Datei ") + pfad + QStringLiteral(" kann nicht geschrieben werden."));
}
