#include "Diagram.h"

void Diagram::SkalaKart() {}

void Diagram::SkalaKartHV() {}
