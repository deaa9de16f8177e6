#pragma once

#include <array>

class CanvasLabel;
class Drawing;

// The labels on the canvas that the drawing routines place and write.
struct DiagramLabels {
    std::array<CanvasLabel*, 12> LabelWI{};
    std::array<CanvasLabel*, 5> LabelWI2{};
    std::array<CanvasLabel*, 8> LabelDB{};
    CanvasLabel* LabelM3 = nullptr;
    CanvasLabel* LabelM10 = nullptr;
    CanvasLabel* LabelM16 = nullptr;
    CanvasLabel* LabelM25 = nullptr;
    CanvasLabel* LabelDatei = nullptr;
    CanvasLabel* LabelGewinn = nullptr;
    CanvasLabel* LabelDateiVergleich = nullptr;
    CanvasLabel* LabelGewinnvergleich = nullptr;
    CanvasLabel* Label_3DB_H = nullptr;
    CanvasLabel* Label_3dB_V = nullptr;
    CanvasLabel* Label_Beschriftung = nullptr;
};

// Makes them on the drawing, hidden ones included, each named as its member.
DiagramLabels makeDiagramLabels(Drawing& drawing);
