// The "Einheit" menu: the gain caption in dBi or dBd, and the polarisation component drawn.
#include "MainCommands.h"

#include "MessageBox.h"

void MainCommands::mnudBi_Click() { picture_.selectUnit(Einheit::dBi); }

void MainCommands::mnudBD_Click() { picture_.selectUnit(Einheit::dBd); }

void MainCommands::selectPolarisation(Polarisation p)
{
    if (const LoadError fehler = picture_.selectPolarisation(p); fehler != LoadError::None) {
        MsgBox(loadErrorText(fehler, store_.DateiPfad));
        return;
    }
    showFrequency();
    showResponse();
}
