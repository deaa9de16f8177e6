// The "Einheit" menu: the gain caption in dBi or dBd.
#include "MainCommands.h"

void MainCommands::mnudBi_Click()
{
    view_.dBD = false;
    view_.dBi = true;
    diagram_.GewinnSchreiben(Einheit::dBi);
}

void MainCommands::mnudBD_Click()
{
    view_.dBD = true;
    view_.dBi = false;
    diagram_.GewinnSchreiben(Einheit::dBd);
}
