// The "Mode" and "Ebene" menus: choose the view, its scale and angles, and redraw the main pattern.
#include "MainCommands.h"

void MainCommands::mnuPolar_z_Click() { picture_.selectPolarMode(false); }

void MainCommands::mnuPolar_v_Click() { picture_.selectPolarMode(true); }

void MainCommands::mnuKartesisch_Click() { picture_.selectCartesian(); }

void MainCommands::mnuHorizontal_Click() { picture_.selectPlane(ViewPlane::H); }

void MainCommands::mnuvertikal_Click() { picture_.selectPlane(ViewPlane::V); }

void MainCommands::mnuHV_Click() { picture_.selectPlane(ViewPlane::HV); }

void MainCommands::selectView(ViewMode mode, ViewPlane plane) { picture_.selectView(mode, plane); }

void MainCommands::mnuSkala_Click(const LevelScale& skala) { picture_.selectScale(skala); }

void MainCommands::mnuWinkel_Click(Peilung peilung) { picture_.selectBearing(peilung); }

void MainCommands::mnuNorden_Click(NorthAxis norden) { picture_.selectNorth(norden); }
