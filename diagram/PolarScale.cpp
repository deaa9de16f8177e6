#include "Diagram.h"

#include "CanvasLabel.h"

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
