#pragma once

#include <QFont>

class QLabel;

// The text font of every window: the shipped font at 8.25 pt.
QFont windowFont();

// Should the shipped font be missing, the stand-in is wider: a label whose
// text needs more room than its box grows to it, a word-wrapped one
// downwards, so no text is cut off.
void growToText(QLabel* label);
