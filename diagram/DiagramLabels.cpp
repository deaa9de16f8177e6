// The labels of the diagram at their places, in their colours and fonts.
#include "DiagramLabels.h"

#include "CanvasLabel.h"
#include "Drawing.h"

namespace {

const QRgb blau = qRgb(0, 0, 255);
const QRgb dunkelblau = qRgb(0, 0, 192);
const QRgb gruen = qRgb(0, 128, 0);
const QRgb schwarz = qRgb(0, 0, 0);

CanvasLabel* label(Drawing& drawing, const QString& caption, QRgb colour, int left, int top)
{
    auto* l = new CanvasLabel(drawing, caption, colour);
    l->move(left, top);
    return l;
}

void bold(CanvasLabel* l)
{
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setFontSize(9.75);
}

void fixedSize(CanvasLabel* l, int w, int h, Qt::Alignment align)
{
    l->setAutoSize(false);
    l->resize(w, h);
    l->setAlignment(align | Qt::AlignTop);
}

}  // namespace

DiagramLabels makeDiagramLabels(Drawing& drawing)
{
    DiagramLabels labels;
    static const char* const wi[] = {"0°", "45°", "90°", "135°", "180°", "225°",
                                     "270°", "315°", "-45°", "-90°", "-135°", "-180°"};
    for (int i = 0; i < 12; ++i)
        labels.LabelWI[i] = label(drawing, QString::fromUtf8(wi[i]), blau, 0, 0);
    for (int i = 0; i < 5; ++i)
        labels.LabelWI2[i] = label(drawing, QString::fromUtf8(wi[i]), blau, 0, 0);
    static const char* const db[] = {"0", "-5", "-10", "-15", "-20", "-25", "-30", "-35"};
    for (int i = 0; i < 8; ++i)
        labels.LabelDB[i] = label(drawing, QString::fromLatin1(db[i]), dunkelblau, 0, 0);

    auto pegel = [&](const char* caption) {
        // On the caption-text colour of the classic desktop, which is white.
        CanvasLabel* l = label(drawing, QString::fromLatin1(caption), blau, 0, 0);
        l->setFontSize(9.75);
        return l;
    };
    labels.LabelM3 = pegel("-3");
    labels.LabelM10 = pegel("-10");
    labels.LabelM16 = pegel("-16");
    labels.LabelM25 = pegel("-25");

    labels.LabelDatei = label(drawing, {}, schwarz, 0, 0);
    bold(labels.LabelDatei);
    labels.LabelGewinn = label(drawing, {}, schwarz, 0, 0);
    bold(labels.LabelGewinn);
    labels.LabelGewinn->setAnchor(CanvasLabel::Anchor::Right, 529);
    // In the shipped font the captions fit their design sizes; a longer
    // comparison file name is cut at the label's edge.
    labels.LabelDateiVergleich = label(drawing, {}, gruen, 0, 16);
    fixedSize(labels.LabelDateiVergleich, 121, 17, Qt::AlignLeft);
    labels.LabelGewinnvergleich = label(drawing, {}, gruen, 0, 16);
    labels.LabelGewinnvergleich->setAnchor(CanvasLabel::Anchor::Right, 529);
    labels.Label_3DB_H = label(drawing, {}, qRgb(0, 0, 128), 0, 400);
    labels.Label_3dB_V = label(drawing, {}, qRgb(128, 0, 0), 400, 400);
    fixedSize(labels.Label_3dB_V, 134, 13, Qt::AlignRight);
    labels.Label_Beschriftung = label(drawing, {}, schwarz, 120, 400);
    fixedSize(labels.Label_Beschriftung, 289, 17, Qt::AlignHCenter);

    const struct {
        CanvasLabel* l;
        const char* name;
    } named[] = {{labels.LabelM3, "LabelM3"},
                 {labels.LabelM10, "LabelM10"},
                 {labels.LabelM16, "LabelM16"},
                 {labels.LabelM25, "LabelM25"},
                 {labels.LabelDatei, "LabelDatei"},
                 {labels.LabelGewinn, "LabelGewinn"},
                 {labels.LabelDateiVergleich, "LabelDateiVergleich"},
                 {labels.LabelGewinnvergleich, "LabelGewinnvergleich"},
                 {labels.Label_3DB_H, "Label_3DB_H"},
                 {labels.Label_3dB_V, "Label_3dB_V"},
                 {labels.Label_Beschriftung, "Label_Beschriftung"}};
    for (const auto& n : named)
        n.l->setObjectName(QString::fromLatin1(n.name));
    for (int i = 0; i < 12; ++i)
        labels.LabelWI[i]->setObjectName(QStringLiteral("LabelWI_%1").arg(i));
    for (int i = 0; i < 5; ++i)
        labels.LabelWI2[i]->setObjectName(QStringLiteral("LabelWI2_%1").arg(i));
    for (int i = 0; i < 8; ++i)
        labels.LabelDB[i]->setObjectName(QStringLiteral("LabelDB_%1").arg(i));
    return labels;
}
