// The "Mode" and "Ebene" menus: choose the view and redraw the main pattern.
#include "frmHaupt.h"

void frmHaupt::mnuPolar_z_Click() {}
void frmHaupt::mnuPolar_v_Click() {}
void frmHaupt::mnuKartesisch_Click() {}
void frmHaupt::mnuHorizontal_Click() {}
void frmHaupt::mnuvertikal_Click() {}
void frmHaupt::mnuHV_Click() {}
