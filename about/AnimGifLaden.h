#pragma once

#include <QString>

#include <cstdint>

class ImageArray;

// Index of the last frame element after the last successful load.
extern std::int32_t LetztesBild;

// The numbers the loader's error message names.
enum class GifLoadError : int {
    None = 0,
    ReadFile = 1,
    WriteFrame = 2,
    DeleteFrame = 3,
    DecodeFrame = 4,
    LoadElement = 5,
    TruncatedFrame = 6,
};

// Splits an animated GIF at its graphic control extensions into one element
// of images per frame: frame 1 into element 0, which keeps its place, every
// later frame into a new hidden element shifted by the frame's image position.
// Failures are reported in a message box and give false.
bool AnimGifLaden(const QString& path, ImageArray& images);
