#include "Diagram.h"

#include "CanvasLabel.h"
#include "Drawing.h"
#include "LevelScale.h"
#include "PolarGeometry.h"
#include "Raster.h"

#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>

void Diagram::hideScales()
{
    for (CanvasLabel* l : labels_.LabelDB)
        l->hide();
    for (CanvasLabel* l : labels_.LabelWI)
        l->hide();
    for (CanvasLabel* l : labels_.LabelWI2)
        l->hide();
}

namespace {

// Hides the angle and dB labels except those the scale shows next: hiding a
// label and showing it again costs more than the rest of the scale.
void hideAllBut(const DiagramLabels& l, std::initializer_list<const CanvasLabel*> bleiben)
{
    auto hide = [&](CanvasLabel* label) {
        if (std::find(bleiben.begin(), bleiben.end(), label) == bleiben.end())
            label->hide();
    };
    std::for_each(l.LabelDB.begin(), l.LabelDB.end(), hide);
    std::for_each(l.LabelWI.begin(), l.LabelWI.end(), hide);
    std::for_each(l.LabelWI2.begin(), l.LabelWI2.end(), hide);
}

}  // namespace

void Diagram::showLabel(CanvasLabel* label, int left, int top)
{
    label->setLeft(left);
    label->setTop(top);
    label->show();
}

void Diagram::SkalaPolarZentriert()
{
    scaleCaptions();
    if (view_.kompass() || view_.Skala.art != LevelScale::Art::dB) {
        scaleLabelsOnPolarGrid(8);
        return;
    }
    const auto& wi = labels_.LabelWI;
    hideAllBut(labels_, {wi[0], wi[1], wi[3], wi[4], wi[5], wi[7]});
    struct Platz {
        CanvasLabel* label;
        int left, top;
    };
    for (const Platz& p : {Platz{labels_.LabelM3, 402, 200}, Platz{labels_.LabelM10, 318, 200},
                           Platz{labels_.LabelM16, 288, 200}}) {
        p.label->setLeft(p.left);
        p.label->setTop(p.top);
        p.label->setFontSize(8);
        p.label->show();
    }
    labels_.LabelM25->hide();
    showLabel(labels_.LabelWI[0], 470, 200);
    showLabel(labels_.LabelWI[1], 410, 50);
    showLabel(labels_.LabelWI[3], 108, 50);
    showLabel(labels_.LabelWI[4], 40, 200);
    showLabel(labels_.LabelWI[5], 103, 350);
    showLabel(labels_.LabelWI[7], 410, 350);
}

void Diagram::SkalaPolarVersetzt()
{
    scaleCaptions();
    if (view_.Skala.art != LevelScale::Art::dB) {
        scaleLabelsOnPolarGrid(10);
        return;
    }
    hideScales();
    struct Platz {
        CanvasLabel* label;
        int left;
    };
    for (const Platz& p : {Platz{labels_.LabelM3, 390}, Platz{labels_.LabelM10, 213},
                           Platz{labels_.LabelM16, 145}, Platz{labels_.LabelM25, 100}}) {
        p.label->setLeft(p.left);
        p.label->setTop(199);
        p.label->setFontSize(10);
        p.label->show();
    }
}

namespace {

// The design's captions of the angle labels, and what the same places say as
// compass bearings: label k stands at 45 k degrees counted the design's way.
const char* const mathCaptions[] = {"0°", "45°", "90°", "135°", "180°", "225°",
                                    "270°", "315°", "-45°", "-90°", "-135°", "-180°"};
const char* const compassCaptions[] = {QT_TRANSLATE_NOOP("Kompass", "O 90°"), "45°",
                                       QT_TRANSLATE_NOOP("Kompass", "N 0°"), "315°",
                                       QT_TRANSLATE_NOOP("Kompass", "W 270°"), "225°",
                                       QT_TRANSLATE_NOOP("Kompass", "S 180°"), "135°"};
const char* const designLevels[] = {"0", "-5", "-10", "-15", "-20", "-25", "-30", "-35"};

}  // namespace

// Every scale drawing first gives the angle and dB labels the captions of the
// scale and bearing in force; the design's stay as they were made.
void Diagram::scaleCaptions()
{
    // The cartesian grids set their own compass captions.
    const bool kompass = view_.kompass() && view_.polar();
    for (int k = 0; k < 12; ++k) {
        const bool peilung = kompass && k < 8;
        labels_.LabelWI[k]->setCaption(peilung ? QCoreApplication::translate("Kompass", compassCaptions[k])
                                               : QString::fromUtf8(mathCaptions[k]));
    }
    for (int k = 0; k < 5; ++k)
        labels_.LabelWI2[k]->setCaption(QString::fromUtf8(mathCaptions[k]));
    const bool design = view_.Skala.art == LevelScale::Art::dB;
    const std::vector<int> ringe = design ? std::vector<int>{} : scaleRings(view_.Skala);
    for (int i = 0; i < 8; ++i) {
        const QString text = design ? QString::fromLatin1(designLevels[i])
                             : i < int(ringe.size()) ? QString::number(ringe[i])
                                                     : QString();
        labels_.LabelDB[i]->setCaption(text);
    }
}

// The labels of a polar grid whose angles are compass bearings or whose scale
// is not the design's: the rings' levels across them right of the centre, in
// the font size given, and the angles in the centred mode.
void Diagram::scaleLabelsOnPolarGrid(double schrift)
{
    hideScales();
    for (CanvasLabel* l : {labels_.LabelM3, labels_.LabelM10, labels_.LabelM16, labels_.LabelM25})
        l->hide();
    if (view_.Skala.art == LevelScale::Art::dB) {
        const struct {
            CanvasLabel* label;
            int left;
        } design[] = {{labels_.LabelM3, 402}, {labels_.LabelM10, 318}, {labels_.LabelM16, 288}};
        for (const auto& p : design) {
            p.label->setFontSize(schrift);
            showLabel(p.label, p.left, 200);
        }
    } else {
        ringLabels();
    }
    if (store_.Radius != polar::radiusZentriert)
        return;
    const auto& wi = labels_.LabelWI;
    const int mitteX = int(canvas_.scaleWidth() / 2);
    showLabel(wi[0], 470, 200);
    showLabel(wi[1], 410, 50);
    showLabel(wi[3], 108, 50);
    showLabel(wi[5], 103, 350);
    showLabel(wi[7], 410, 350);
    if (!view_.kompass()) {
        showLabel(wi[4], 40, 200);
        return;
    }
    // West ends short of the 0 dB ring; north and south lie beside the spoke.
    showLabel(wi[4], 64 - wi[4]->width(), 200);
    showLabel(wi[2], mitteX + 4, 8);
    showLabel(wi[6], mitteX + 4, 392);
}

// Each ring's level across the ring, right of the centre; a label that would
// run into the one outside it or off the canvas is left out, as is the 0 dB ring.
void Diagram::ringLabels()
{
    const std::vector<int> ringe = scaleRings(view_.Skala);
    const int oben = store_.Radius == polar::radiusZentriert ? 200 : 199;
    int grenze = int(canvas_.scaleWidth());
    for (std::size_t i = 1; i < ringe.size() && i < labels_.LabelDB.size(); ++i) {
        CanvasLabel* l = labels_.LabelDB[i];
        const long x = raster::pixel(store_.MitteX + raster::pixel(scaleRadius(view_.Skala, store_.Radius, ringe[i])));
        const int left = int(x) - l->width() / 2;
        if (left + l->width() >= grenze || left < 0)
            continue;
        showLabel(l, left, oben);
        grenze = left;
    }
}
