#include "Diagram.h"

#include "CanvasLabel.h"

void Diagram::versteckeSkalen()
{
    for (CanvasLabel* l : labels_.LabelDB)
        l->hide();
    for (CanvasLabel* l : labels_.LabelWI)
        l->hide();
    for (CanvasLabel* l : labels_.LabelWI2)
        l->hide();
}

void Diagram::zeigeLabel(CanvasLabel* label, int left, int top)
{
    label->setLeft(left);
    label->setTop(top);
    label->show();
}

void Diagram::SkalaPolarZentriert()
{
    versteckeSkalen();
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
    zeigeLabel(labels_.LabelWI[0], 470, 200);
    zeigeLabel(labels_.LabelWI[1], 410, 50);
    zeigeLabel(labels_.LabelWI[3], 108, 50);
    zeigeLabel(labels_.LabelWI[4], 40, 200);
    zeigeLabel(labels_.LabelWI[5], 103, 350);
    zeigeLabel(labels_.LabelWI[7], 410, 350);
}

void Diagram::SkalaPolarVersetzt()
{
    versteckeSkalen();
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
