// The "Einheit" menu: the gain caption in dBi or dBd.
#include "MainCommands.h"

void MainCommands::mnudBi_Click() { picture_.selectUnit(Einheit::dBi); }

void MainCommands::mnudBD_Click() { picture_.selectUnit(Einheit::dBd); }
