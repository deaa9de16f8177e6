// The "Vergleichen" menu: a second pattern drawn over the first.
#include "frmHaupt.h"

void frmHaupt::mnuDateiVergleichen_Click() {}
void frmHaupt::mnuVergleichen_Click() {}
void frmHaupt::mnuvergleichlöschen_Click() {}
