#pragma once

class QLabel;

// Should the shipped font be missing, the stand-in is wider: a label whose
// text needs more room than its box grows to it, a word-wrapped one
// downwards, so no text is cut off.
void growToText(QLabel* label);
