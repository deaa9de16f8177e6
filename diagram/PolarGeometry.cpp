#include "PolarGeometry.h"

#include <cmath>

namespace polar {

double levelRadius(double radius, double pegel) { return radius * std::exp(pegel * std::log(10.0) / 20); }

}  // namespace polar
