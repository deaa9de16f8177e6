#pragma once

#include "Bearing.h"
#include "LevelScale.h"
#include "Polarisation.h"

#include <QStringList>

// The current view and what the menus offer, one bool per check mark or
// enabled item. The commands change it; the drawing routines read it; the
// window shows it in its menus.
struct ViewState {
    // "Mode": one of the three.
    bool Polar_z = true;
    bool Polar_v = false;
    bool Kartesisch = false;
    // "Ebene": the open command may leave two of them set.
    bool Horizontal = true;
    bool vertikal = false;
    bool HV = false;
    // "Einheit".
    bool dBi = false;
    bool dBD = true;
    // The level scale and how the H cut's angles are counted; both stay for the next file.
    LevelScale Skala;
    BearingView Winkel;
    // "Einheit", below the units: the component drawn, and whether the main
    // file has the field columns for any but the total.
    Polarisation Komponente = Polarisation::Total;
    bool KomponentenEnabled = false;
    // "Extras": whether the user label shows.
    bool Sichtbar = false;
    bool Unsichtbar = true;
    // "Vergleichen": which items can be chosen.
    bool DateiVergleichenEnabled = false;
    bool VergleichenEnabled = false;
    bool vergleichloeschenEnabled = false;
    // "Frequenz": the frequencies of the main file, and which one is shown;
    // the menu is there only for a file of two or more.
    QStringList Frequenzen;
    int Frequenz = 0;

    bool polar() const { return Polar_z || Polar_v; }
    // Compass labels and readout: a view that shows the H cut; on the
    // cartesian H + V grid only its H panel.
    bool kompass() const { return Winkel.peilung == Peilung::Kompass && (Horizontal || HV); }
};
