// Angle and level under the mouse, in status-bar panels 4 and 5.
#include "frmHaupt.h"

void frmHaupt::PicDiagramm_MouseMove(float, float) {}
