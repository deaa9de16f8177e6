// Angle and level under the mouse, in status-bar panels 4 and 5.
#include "frmHaupt.h"

#include "Canvas.h"
#include "CursorReadout.h"
#include "StatusBar.h"

void frmHaupt::PicDiagramm_MouseMove(float x, float y)
{
    if (store_.DateiPfad.isEmpty())
        return;
    ReadoutScale scale = ReadoutScale::Polar;
    if (mark(Mark::Kartesisch) != 0)
        scale = mark(Mark::HV) == 0 ? ReadoutScale::Cartesian : ReadoutScale::CartesianHV;
    const CursorReading r =
        cursorReading(x, y, scale, store_.Radius, PicDiagramm->scaleWidth(), PicDiagramm->scaleHeight());
    StatusBar1->setPanelText(4, angleText(r.angle));
    StatusBar1->setPanelText(5, levelText(r.level));
}
