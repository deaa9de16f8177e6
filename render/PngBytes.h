#pragma once

#include <QByteArray>

class QImage;

// The picture as a PNG file: 8-bit RGB, every row unfiltered, zlib at level 3,
// the image's resolution in a pHYs chunk. Qt's writer tries every row filter
// on every row, which cost lobara-render about as much as drawing the
// picture; for a diagram of flat colours on white unfiltered rows compress as
// well. Opaque pictures only: alpha is dropped.
QByteArray pngBytes(const QImage& image);
