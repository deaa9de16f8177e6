#pragma once

#include <QColor>

// The canvas palette by number: 0 black, 1 blue, 2 green, 4 red, 8 grey, 10 light green.
inline QRgb qbColor(int number)
{
    switch (number) {
    case 1: return qRgb(0, 0, 128);
    case 2: return qRgb(0, 128, 0);
    case 4: return qRgb(128, 0, 0);
    case 8: return qRgb(128, 128, 128);
    case 10: return qRgb(0, 255, 0);
    default: return qRgb(0, 0, 0);
    }
}

// A colour given as the RGB number blue*65536 + green*256 + red (65280 is pure green).
inline QRgb rgbNumber(long value)
{
    return qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
