#pragma once

// The polar geometry shared by grid, traces and cursor readout.
namespace polar {

constexpr double pi = 3.141592654;
constexpr float radiusZentriert = 200;
constexpr float radiusVersetzt = 440;
constexpr double versatz = 180;  // centre shift of the offset mode

inline double bogen(double grad) { return grad * pi / 180; }

// Radius of a level of L dB on a scale whose 0 dB circle has the given radius.
double levelRadius(double radius, double pegel);

}  // namespace polar
