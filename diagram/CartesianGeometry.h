#pragma once

#include "LevelScale.h"

#include <cstdint>
#include <optional>
#include <vector>

// The cartesian geometry shared by grids, traces and cursor readout.
namespace kart {

constexpr double pixelProGrad = 1.33333;  // five decimals, deliberately not 4/3
constexpr double gradProPixel = 0.75;     // the cursor readout's way back
constexpr int nullDbY = 60;               // the pattern maximum
constexpr int pixelProDb = 8;
constexpr int achseY = 380;               // -40 dB, where weaker gains are held
constexpr int nullGradX = 265;            // one plane
constexpr int nullGradXH = 20;            // H panel of H + V
constexpr std::int16_t versatzV = 257;    // V panel of H + V, from the H panel
constexpr int halbeBreite = 480;          // angles past 180 degrees move left by this

// Row of a level of pegel dB (0 at the maximum) on a scale: the dB scale
// goes 8 pixels a dB, every other puts its share of the height above the axis.
double levelRow(const LevelScale& s, double pegel);
// The rows of the dotted grid: every 2.5 dB on the dB scale, else the scale's rings.
std::vector<int> gridRows(const LevelScale& s);

// Rounds a canvas coordinate to a 16-bit pixel, halves to even; none when the
// value is not a number or the pixel lies outside the 16-bit range.
std::optional<std::int16_t> pixel16(double koordinate);

}  // namespace kart
