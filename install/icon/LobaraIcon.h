#pragma once

#include <QByteArray>
#include <QImage>

// Lobara's icon: a small polar diagram, a grid of dB circles and spokes with
// the lobes of a directional antenna, blue horizontal and red vertical.
QImage lobaraIcon(int size);

// The same icon as scalable SVG.
QByteArray lobaraIconSvg();
