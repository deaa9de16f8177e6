// What the canvas shows after each command:
//   command-line start, "Datei öffnen"       redrawView(OnPolarGrid)
//   "Polar zentriert", "Polar versetzt",
//   "Kartesisch", a "Skala" or "Winkel" item redrawView(Always)
//   (a choice of north too)
//   "horizontal", "vertikal", "H + V"        redrawView(OnCartesianGrid)
//   "Vergleichen": "Datei öffnen",
//   "vergleichen"                            drawComparison(), over what is there
//   "dBi", "dBd"                             the gain caption alone
//   a "Frequenz" item                        redrawView(OnPolarGrid), then
//                                            drawComparison() when one is laid over it
//   "Vergleich löschen"                      redrawView(OnPolarGrid)
// No other command draws.
#include "DiagramCommands.h"

#include "CartesianGeometry.h"
#include "Drawing.h"
#include "PolarGeometry.h"

#include <utility>

namespace {

const QString H = QStringLiteral("H");
const QString V = QStringLiteral("V");

}  // namespace

// Clears the canvas and draws the main pattern in the view the state selects.
// The open command may leave two planes set; each of them is then drawn.
void DiagramCommands::redrawView(ScaleLabels scales)
{
    drawing_.clear();
    if (view_.polar()) {
        store_.Speichenwinkel = 0;
        diagram_.PolarGitter();
        // Only the design's scale and angles leave the labels of the last scale
        // drawing: compass labels must follow the plane, ring labels the mode.
        const bool eigene = view_.Skala.art != LevelScale::Art::dB || view_.Winkel.peilung != Peilung::Mathematisch;
        if (scales != ScaleLabels::OnCartesianGrid || eigene) {
            if (view_.Polar_z)
                diagram_.SkalaPolarZentriert();
            if (view_.Polar_v)
                diagram_.SkalaPolarVersetzt();
        }
        diagram_.PolarKurven();
    }
    if (!view_.Kartesisch)
        return;
    const bool skala = scales != ScaleLabels::OnPolarGrid;
    if (view_.HV) {
        diagram_.KartGitterHalb(0);
        diagram_.KartGitterHalb(kart::versatzV);
        if (skala)
            diagram_.SkalaKartHV();
        diagram_.KartKurvenHV();
    }
    for (const auto& [gesetzt, ebene] : {std::pair{view_.Horizontal, H}, std::pair{view_.vertikal, V}}) {
        if (!gesetzt)
            continue;
        diagram_.KartGitter(ebene);
        if (skala)
            diagram_.SkalaKart();
        diagram_.KartKurve(ebene);
    }
}

// Draws the comparison pattern over whatever the canvas shows.
void DiagramCommands::drawComparison()
{
    if (!view_.Kartesisch) {
        diagram_.PolarVergleich();
        return;
    }
    if (view_.HV)
        diagram_.KartVergleichHV();
    if (view_.Horizontal)
        diagram_.KartVergleich(H);
    if (view_.vertikal)
        diagram_.KartVergleich(V);
}

// "Polar zentriert" and "Polar versetzt" differ only in their mark, radius and scale.
void DiagramCommands::selectPolarMode(bool versetzt)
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

void DiagramCommands::selectCartesian()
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

void DiagramCommands::selectPlane(ViewPlane plane)
{
    view_.Horizontal = plane == ViewPlane::H;
    view_.vertikal = plane == ViewPlane::V;
    view_.HV = plane == ViewPlane::HV;
    redrawView(ScaleLabels::OnCartesianGrid);
}

void DiagramCommands::selectMode(ViewMode mode)
{
    switch (mode) {
    case ViewMode::PolarCentred: selectPolarMode(false); break;
    case ViewMode::PolarOffset: selectPolarMode(true); break;
    case ViewMode::Cartesian: selectCartesian(); break;
    }
}

void DiagramCommands::selectView(ViewMode mode, ViewPlane plane)
{
    selectPlane(plane);
    selectMode(mode);
}

void DiagramCommands::selectScale(const LevelScale& skala)
{
    view_.Skala = skala;
    redrawView(ScaleLabels::Always);
}

void DiagramCommands::selectBearing(Peilung peilung)
{
    view_.Winkel.peilung = peilung;
    redrawView(ScaleLabels::Always);
}

void DiagramCommands::selectNorth(NorthAxis norden)
{
    view_.Winkel.norden = norden;
    redrawView(ScaleLabels::Always);
}
