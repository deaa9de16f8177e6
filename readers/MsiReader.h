#pragma once

#include "PatternRun.h"
#include "PatternReader.h"
#include "ReadLines.h"

#include <QString>

#include <string_view>

// Whether a file is read as a planning-tool (MSI/Planet) pattern: its first
// line that holds anything begins with one of the format's keywords, or the
// file is named *.msi or *.pln and that line is no number (a bare antenna name).
bool isMsiFile(const QString& pfad, std::string_view ersteZeile);

// The H and V cuts of an MSI/Planet file as one frequency at the file's gain;
// see docs/msi.md for the angles. A file without a block has that cut
// missing; any block that is not whole and sound refuses the file, with the
// line in run.problem.
ReadStatus readMsi(ReadLines& zeilen, PatternRun& run);
