#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The family of the font Lobara ships in its fonts/ folder: the layout of its
// windows is drawn for these metrics.
inline constexpr char shippedFontFamily[] = "Liberation Sans Narrow";

// Its two faces, by file name.
inline const char* const shippedFontFiles[] = {"LiberationSansNarrow-Regular.ttf", "LiberationSansNarrow-Bold.ttf"};

// Registers the shipped font files with Qt, once; later calls only report.
// True when the family came from the shipped files.
bool loadShippedFonts();

// The folders searched for them, in order.
QStringList shippedFontFolders();

// The text font of every window and of the canvas labels: the shipped font at 8.25 pt.
QFont windowFont();
