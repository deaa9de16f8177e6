// Angle and level under the mouse, in status-bar panels 4 and 5; the ellipse there in 6.
#include "MainCommands.h"

#include "Canvas.h"
#include "CursorReadout.h"
#include "StatusBar.h"

void MainCommands::PicDiagramm_MouseMove(float x, float y)
{
    if (store_.DateiPfad.isEmpty())
        return;
    ReadoutScale scale = ReadoutScale::Polar;
    if (view_.Kartesisch)
        scale = view_.HV ? ReadoutScale::CartesianHV : ReadoutScale::Cartesian;
    const CursorReading r = cursorReading(x, y, scale, store_.Radius, canvas().drawing().scaleWidth(),
                                          canvas().drawing().scaleHeight(), {view_.Skala, view_.kompass()});
    statusBar().setPanelText(4, angleText(r.angle));
    statusBar().setPanelText(5, levelText(r.level));
    // With a component chosen, the plane's panel gives the ellipse in the direction under the mouse.
    const FrequencyPattern& f = picture_.shownFrequency();
    if (view_.Komponente != Polarisation::Total && f.ellipsen && r.angle >= 0 && r.angle <= 360) {
        const bool v = view_.vertikal || (view_.HV && r.rightPanel);
        statusBar().setPanelText(6, axialRatioText((v ? f.ellipsen->v : f.ellipsen->h)[std::size_t(r.angle)]));
    }
}
