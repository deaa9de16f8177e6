// "Datei speichern": the main pattern as a plot file.
#include "frmHaupt.h"

void frmHaupt::mnuDateiSpeichern_Click() {}
