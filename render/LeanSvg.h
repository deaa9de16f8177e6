#pragma once

#include <QByteArray>

// What Qt's SVG generator wrote, made smaller and independent of the fonts a
// viewer has: groups without the font and identity transform repeated on
// each (and none left empty), and every text with fallbacks after the shipped
// font and the width it has in that font, so a viewer without it still fits
// the text in its place.
QByteArray leanSvg(const QByteArray& svg);
