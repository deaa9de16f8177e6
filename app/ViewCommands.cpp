// The "Mode" and "Ebene" menus: choose the view and redraw the main pattern.
#include "MainCommands.h"

#include "PolarGeometry.h"

// "Polar zentriert" and "Polar versetzt" differ only in their mark, radius and scale.
void MainCommands::selectPolarMode(bool versetzt)
{
    view_.Polar_z = !versetzt;
    view_.Polar_v = versetzt;
    view_.Kartesisch = false;
    store_.Radius = versetzt ? polar::radiusVersetzt : polar::radiusZentriert;
    redrawView(ScaleLabels::Always);
    if (view_.HV) {
        view_.Horizontal = false;
        view_.vertikal = false;
    }
}

void MainCommands::mnuPolar_z_Click() { selectPolarMode(false); }

void MainCommands::mnuPolar_v_Click() { selectPolarMode(true); }

void MainCommands::mnuKartesisch_Click()
{
    view_.Polar_z = false;
    view_.Polar_v = false;
    view_.Kartesisch = true;
    // One plane stays: H + V before horizontal before vertikal.
    if (view_.HV)
        view_.Horizontal = false;
    if (view_.HV || view_.Horizontal)
        view_.vertikal = false;
    redrawView(ScaleLabels::Always);
}

void MainCommands::selectPlane(ViewPlane plane)
{
    view_.Horizontal = plane == ViewPlane::H;
    view_.vertikal = plane == ViewPlane::V;
    view_.HV = plane == ViewPlane::HV;
    redrawView(ScaleLabels::OnCartesianGrid);
}

void MainCommands::mnuHorizontal_Click() { selectPlane(ViewPlane::H); }

void MainCommands::mnuvertikal_Click() { selectPlane(ViewPlane::V); }

void MainCommands::mnuHV_Click() { selectPlane(ViewPlane::HV); }

void MainCommands::selectMode(ViewMode mode)
{
    switch (mode) {
    case ViewMode::PolarCentred: mnuPolar_z_Click(); break;
    case ViewMode::PolarOffset: mnuPolar_v_Click(); break;
    case ViewMode::Cartesian: mnuKartesisch_Click(); break;
    }
}

void MainCommands::selectView(ViewMode mode, ViewPlane plane)
{
    selectPlane(plane);
    selectMode(mode);
}
