// Where the H and V cuts of a 3-D table lie: a dialog, keys that step the ring
// and turn the plane, and the way back to the cuts through the maximum.
#include "MainCommands.h"

#include "frmSchnitte.h"

#include <cmath>

bool MainCommands::hasGridCuts() const { return picture_.shownFrequency().grid != nullptr; }

void MainCommands::chooseCuts(const CutChoice& choice)
{
    picture_.chooseCuts(choice);
    showFrequency();
    showResponse();
}

void MainCommands::mnuSchnitte_Click()
{
    const FrequencyPattern& f = picture_.shownFrequency();
    if (!f.grid)
        return;
    const auto place = askCutPlace(&controls_.owner, {f.hElevation.value_or(0), f.vAzimuth.value_or(0)});
    if (place)
        chooseCuts({place->elevation, place->azimuth});
}

void MainCommands::mnuSchnitteMaximum_Click()
{
    if (hasGridCuts())
        chooseCuts({});
}

// The ring next above (+1) or below (-1); the plane keeps its choice.
void MainCommands::stepRing(int step)
{
    const FrequencyPattern& f = picture_.shownFrequency();
    if (!f.grid || !f.hFromGrid || !f.hElevation)
        return;
    CutChoice c = picture_.cutChoice();
    c.elevation = steppedRing(*f.grid, *f.hElevation, step);
    chooseCuts(c);
}

// The plane next counterclockwise (+1) or clockwise (-1); the ring keeps its choice.
void MainCommands::turnPlane(int step)
{
    const FrequencyPattern& f = picture_.shownFrequency();
    if (!f.grid || !f.vFromGrid || !f.vAzimuth)
        return;
    CutChoice c = picture_.cutChoice();
    c.azimuth = turnedPlane(*f.grid, *f.vAzimuth, step);
    chooseCuts(c);
}

void MainCommands::ringUp() { stepRing(+1); }
void MainCommands::ringDown() { stepRing(-1); }
void MainCommands::planeOn() { turnPlane(+1); }
void MainCommands::planeBack() { turnPlane(-1); }
