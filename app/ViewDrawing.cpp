// What the canvas shows after each command:
//   command-line start, "Datei öffnen"       redrawView(OnPolarGrid)
//   "Polar zentriert", "Polar versetzt",
//   "Kartesisch"                             redrawView(Always)
//   "horizontal", "vertikal", "H + V"        redrawView(OnCartesianGrid)
//   "Vergleichen": "Datei öffnen",
//   "vergleichen"                            drawComparison(), over what is there
//   "dBi", "dBd"                             the gain caption alone
// No other command draws.
#include "MainCommands.h"

#include "Canvas.h"
#include "CartesianGeometry.h"

#include <utility>

namespace {

const QString H = QStringLiteral("H");
const QString V = QStringLiteral("V");

}  // namespace

// Clears the canvas and draws the main pattern in the view the state selects.
// The open command may leave two planes set; each of them is then drawn.
void MainCommands::redrawView(ScaleLabels scales)
{
    canvas().clear();
    if (view_.polar()) {
        store_.Speichenwinkel = 0;
        diagram_.PolarGitter();
        if (scales != ScaleLabels::OnCartesianGrid) {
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
void MainCommands::drawComparison()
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
