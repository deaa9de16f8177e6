#pragma once

#include "PatternStore.h"

#include <QIODevice>
#include <QString>

#include <string>

// One line of a plot file: angle and gain as number text, each left-justified
// in 16 characters, then CR LF.
std::string plotRow(float winkel, float gewinn);

// Punkte lines of the main H sweep, then as many of the V sweep; a count of
// 0 or less gives nothing.
std::string patternText(const PatternStore& store);

// Writes patternText to the device. Returns false when the device fails.
bool writePattern(const PatternStore& store, QIODevice& device);

// The same into a regular file that appears complete or not at all
// (replaceFile): on failure an existing file of that name is left as it was,
// and a device, pipe or folder of that name is refused untouched.
bool savePattern(const PatternStore& store, const QString& pfad);
