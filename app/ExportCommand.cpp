// "Datei speichern": the main pattern as a plot file.
#include "frmHaupt.h"

#include "MessageBox.h"
#include "PatternExport.h"

void frmHaupt::mnuDateiSpeichern_Click()
{
    cdlAllgemein.DialogTitle = QStringLiteral("NEC81 Datei speichern als...");
    cdlAllgemein.CancelError = false;
    cdlAllgemein.Filter = QStringLiteral("NEC-Datei (*.plt)|*.plt|NEC-Datei (*. )|*.");
    cdlAllgemein.Flags = cdlOFNOverwritePrompt;
    cdlAllgemein.ShowSave();
    const QString pfad = cdlAllgemein.FileName;
    if (pfad.isEmpty())
        return;
    if (!musterSpeichern(store_, pfad))
        MsgBox(QStringLiteral("Datei ") + pfad + QStringLiteral(" kann nicht geschrieben werden."));
}
