#include "Diagram.h"

void Diagram::KartGitter(const QString&) {}

void Diagram::KartGitterHalb(std::int16_t) {}
