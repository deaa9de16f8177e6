#pragma once

#include <QString>
#include <QtGlobal>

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
    TooCostly = 7,
};

// What a picture may cost before any of it is decoded: far above what an
// about window's animation needs, far below what hurts a desktop. Every frame
// is decoded onto the whole logical screen, so the pixels in all count the
// screen (or a frame reaching beyond it) once per frame.
struct GifLimits {
    static constexpr qint64 fileBytes = 16 * 1024 * 1024;
    static constexpr int side = 2048;  // of the logical screen and of each frame's extent
    static constexpr int frames = 1024;
    static constexpr qint64 pixels = 64 * 1024 * 1024;
};

// Splits an animated GIF at its graphic control extensions into one element
// of images per frame: frame 1 into element 0, which keeps its place, every
// later frame into a new hidden element shifted by the frame's image position.
// Failures are reported in a message box and give false; a picture beyond
// GifLimits is refused before its first frame is decoded.
bool AnimGifLaden(const QString& path, ImageArray& images);
