#pragma once

#include <QFont>

class QLabel;

// The text font of the small windows, as the main window uses it: 8.25 pt.
QFont windowFont();

// Layouts are given for a narrower font than ours: a label whose text needs
// more room than its box grows to it, a word-wrapped one downwards, so no
// text is cut off.
void growToText(QLabel* label);
