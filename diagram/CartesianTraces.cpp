#include "Diagram.h"

void Diagram::KartKurve(const QString&) { DiagrammTexte(); }

void Diagram::KartKurvenHV() { DiagrammTexte(); }

void Diagram::KartVergleich(const QString&) { VergleichTexte(); }

void Diagram::KartVergleichHV() { VergleichTexte(); }
