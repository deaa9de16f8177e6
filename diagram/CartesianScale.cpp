#include "Diagram.h"

#include "CanvasLabel.h"

namespace {

void verstecke(std::initializer_list<CanvasLabel*> labels)
{
    for (CanvasLabel* l : labels)
        l->hide();
}

}  // namespace

void Diagram::SkalaKart()
{
    verstecke({labels_.LabelM3, labels_.LabelM10, labels_.LabelM16, labels_.LabelM25});
    const auto& wi = labels_.LabelWI;
    zeigeLabel(wi[0], 262, 385);
    zeigeLabel(wi[1], 319, 385);
    zeigeLabel(wi[2], 379, 385);
    zeigeLabel(wi[3], 437, 385);
    zeigeLabel(wi[4], 496, 385);
    zeigeLabel(wi[8], 195, 385);
    zeigeLabel(wi[9], 137, 385);
    zeigeLabel(wi[10], 72, 385);
    zeigeLabel(wi[11], 12, 385);
    verstecke({wi[5], wi[6], wi[7]});
    for (CanvasLabel* l : labels_.LabelWI2)
        l->hide();
    const auto& db = labels_.LabelDB;
    zeigeLabel(db[0], 14, 53);
    zeigeLabel(db[1], 10, 94);
    for (int i = 2; i < 8; ++i)
        zeigeLabel(db[i], 5, 134 + 40 * (i - 2));
}

void Diagram::SkalaKartHV()
{
    verstecke({labels_.LabelM3, labels_.LabelM10, labels_.LabelM16, labels_.LabelM25});
    const auto& wi = labels_.LabelWI;
    zeigeLabel(wi[0], 274, 385);
    zeigeLabel(wi[1], 330, 385);
    zeigeLabel(wi[2], 390, 385);
    zeigeLabel(wi[3], 448, 385);
    zeigeLabel(wi[4], 507, 385);
    for (int i = 5; i < 12; ++i)
        wi[i]->hide();
    const auto& wi2 = labels_.LabelWI2;
    zeigeLabel(wi2[0], 16, 385);
    zeigeLabel(wi2[1], 74, 385);
    zeigeLabel(wi2[2], 134, 385);
    zeigeLabel(wi2[3], 190, 385);
    zeigeLabel(wi2[4], 250, 385);
    const auto& db = labels_.LabelDB;
    zeigeLabel(db[0], 9, 53);
    zeigeLabel(db[1], 5, 94);
    for (int i = 2; i < 8; ++i)
        zeigeLabel(db[i], 0, 134 + 40 * (i - 2));
}
