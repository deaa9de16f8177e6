#pragma once

// Window layouts are given in twips; the screen has 15 twips to a pixel.
constexpr int twipsPerPixel = 15;

constexpr int px(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }
