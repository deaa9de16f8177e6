#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>

#include <cstdint>
#include <vector>

// One image of a hand-made GIF: its place on the logical screen, one palette
// index per pixel (0 to 3), and which colour table it uses.
struct GifFrame {
    int left = 0;
    int top = 0;
    int width = 1;
    int height = 1;
    std::vector<std::uint8_t> pixels;
    bool control = true;       // a graphic control extension in front
    QList<QRgb> localColours;  // four colours, or empty for the global table
};

// A GIF89a file of the frames on a screen with a four-colour global table.
// The image data is LZW with a clear code before every pixel, which any
// decoder reads and is easy to write.
QByteArray gifBytes(int screenWidth, int screenHeight, const QList<QRgb>& globalColours,
                    const std::vector<GifFrame>& frames);

// A frame of one colour.
GifFrame solidFrame(int left, int top, int width, int height, std::uint8_t colour);
