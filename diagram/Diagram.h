#pragma once

#include "CaptionTexts.h"
#include "DiagramLabels.h"
#include "OverlayStyles.h"
#include "ViewState.h"

#include <QString>

#include <cstdint>

#include "PatternStore.h"

class Drawing;

// One design of several laid over the main pattern: its sweeps and the level
// its traces are drawn against.
struct OverlayTrace {
    const Sweep& winkelH;
    const Sweep& gewinnH;
    const Sweep& winkelV;
    const Sweep& gewinnV;
    bool hasH;
    bool hasV;
    float bezug;  // dBi at the outer ring (polar) or the top row (cartesian)
};

// Draws the Pattern store onto the canvas and its labels in the view the check
// marks select. It never opens a file or a dialog and never clears the canvas.
class Diagram {
public:
    Diagram(Drawing& canvas, const DiagramLabels& labels, PatternStore& store, const ViewState& view);

    // Polar grid and scales.
    void PolarGitter();
    void PolarSpeichen();
    void PolarSpeiche(double winkel);
    void PolarKreise();
    void PolarKreis(int pegel, std::int16_t farbe);
    void SkalaPolarZentriert();
    void SkalaPolarVersetzt();

    // Polar traces.
    void PolarKurven();
    void PolarVergleich();
    // A design of several, in its own style, over what is there.
    void PolarUeberlagerung(const OverlayTrace& t, const OverlayStyle& style);

    // Cartesian grids and scales.
    void KartGitter(const QString& ebene);
    void KartGitterHalb(std::int16_t versatz);
    void SkalaKart();
    void SkalaKartHV();

    // Cartesian traces.
    void KartKurve(const QString& ebene);
    void KartKurvenHV();
    void KartVergleich(const QString& ebene);
    void KartVergleichHV();
    // A design of several, in its own style, in every panel the view shows.
    void KartUeberlagerung(const OverlayTrace& t, const OverlayStyle& style);

    // Captions.
    void DiagrammTexte();
    void VergleichTexte();
    void GewinnSchreiben(Einheit einheit);  // LabelGewinn alone, for the unit menu

    // The angle and dB labels of every scale.
    void hideScales();

private:
    void showLabel(CanvasLabel* label, int left, int top);
    void scaleCaptions();
    void scaleLabelsOnPolarGrid(double schrift);
    void ringLabels();
    void cartesianRingLabels(int rechts);
    void compassAxisLabel(CanvasLabel* label, int x0, int achse, int rechts);
    void polarTrace(const Sweep& winkelH, const Sweep& gewinnH, const Sweep& winkelV, const Sweep& gewinnV,
                    float maximum, int farbeH, int farbeV,
                    bool hasH, bool hasV);

    Drawing& canvas_;
    DiagramLabels labels_;
    PatternStore& store_;
    const ViewState& view_;
};
