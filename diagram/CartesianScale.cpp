#include "Diagram.h"

#include "Bearing.h"
#include "CanvasLabel.h"
#include "CartesianGeometry.h"
#include "Drawing.h"
#include "LevelScale.h"

#include <algorithm>
#include <cmath>

namespace {

void hideAll(std::initializer_list<CanvasLabel*> labels)
{
    for (CanvasLabel* l : labels)
        l->hide();
}

}  // namespace

void Diagram::SkalaKart()
{
    scaleCaptions();
    hideAll({labels_.LabelM3, labels_.LabelM10, labels_.LabelM16, labels_.LabelM25});
    const auto& wi = labels_.LabelWI;
    showLabel(wi[0], 262, 385);
    showLabel(wi[1], 319, 385);
    showLabel(wi[2], 379, 385);
    showLabel(wi[3], 437, 385);
    showLabel(wi[4], 496, 385);
    showLabel(wi[8], 195, 385);
    showLabel(wi[9], 137, 385);
    showLabel(wi[10], 72, 385);
    showLabel(wi[11], 12, 385);
    hideAll({wi[5], wi[6], wi[7]});
    for (CanvasLabel* l : labels_.LabelWI2)
        l->hide();
    if (view_.kompass()) {
        for (int k = 0; k <= 4; ++k)
            compassAxisLabel(wi[k], kart::nullGradX, 45 * k, int(canvas_.scaleWidth()));
        for (int k = 1; k <= 4; ++k)
            compassAxisLabel(wi[7 + k], kart::nullGradX, -45 * k, int(canvas_.scaleWidth()));
    }
    if (view_.Skala.art != LevelScale::Art::dB) {
        cartesianRingLabels(22);
        return;
    }
    const auto& db = labels_.LabelDB;
    showLabel(db[0], 14, 53);
    showLabel(db[1], 10, 94);
    for (int i = 2; i < 8; ++i)
        showLabel(db[i], 5, 134 + 40 * (i - 2));
}

void Diagram::SkalaKartHV()
{
    scaleCaptions();
    hideAll({labels_.LabelM3, labels_.LabelM10, labels_.LabelM16, labels_.LabelM25});
    const auto& wi = labels_.LabelWI;
    showLabel(wi[0], 274, 385);
    showLabel(wi[1], 330, 385);
    showLabel(wi[2], 390, 385);
    showLabel(wi[3], 448, 385);
    showLabel(wi[4], 507, 385);
    for (int i = 5; i < 12; ++i)
        wi[i]->hide();
    const auto& wi2 = labels_.LabelWI2;
    showLabel(wi2[0], 16, 385);
    showLabel(wi2[1], 74, 385);
    showLabel(wi2[2], 134, 385);
    showLabel(wi2[3], 190, 385);
    showLabel(wi2[4], 250, 385);
    if (view_.kompass())
        for (int k = 0; k <= 4; ++k)
            compassAxisLabel(wi2[k], kart::nullGradXH, 45 * k, 268);
    if (view_.Skala.art != LevelScale::Art::dB) {
        cartesianRingLabels(17);
        return;
    }
    const auto& db = labels_.LabelDB;
    showLabel(db[0], 9, 53);
    showLabel(db[1], 5, 94);
    for (int i = 2; i < 8; ++i)
        showLabel(db[i], 0, 134 + 40 * (i - 2));
}

// A scale other than dB: each ring's level left of the axis, its right edge at
// rechts, beside the ring's row.
void Diagram::cartesianRingLabels(int rechts)
{
    const std::vector<int> ringe = scaleRings(view_.Skala);
    for (std::size_t i = 0; i < labels_.LabelDB.size(); ++i) {
        CanvasLabel* l = labels_.LabelDB[i];
        if (i >= ringe.size()) {
            l->hide();
            continue;
        }
        const int y = int(std::lrint(kart::levelRow(view_.Skala, ringe[i])));
        showLabel(l, rechts - l->width(), y - 6);
    }
}

// A compass label of the H cut's angle axis, centred under its tick at achse
// degrees from the axis through x0 but ending at rechts at the latest (the V
// panel's labels begin beside the H panel's end); the caption names the bearing there.
void Diagram::compassAxisLabel(CanvasLabel* label, int x0, int achse, int rechts)
{
    label->setCaption(bearingCaption(int(bearingOnAxis(achse))));
    const int tick = int(std::lrint(x0 + achse * kart::pixelProGrad));
    showLabel(label, std::min(tick - label->width() / 2, rechts - label->width()), 385);
}
