#pragma once

#include "PatternFile.h"
#include "PatternStore.h"

#include <QString>

// What a load must leave behind, whatever the file held. A broken rule is
// written to stderr and aborts, which the fuzzer records as a finding.

// A rejected file leaves the store exactly as it was.
void checkRejected(const PatternStore& vorher, const PatternStore& nachher, const char* wie);

// A loaded file changes its own pattern only, within the ranges the drawing
// relies on: Punkte 0 to 361, finite numbers, beamwidths 0 to 360.
void checkLoaded(const PatternStore& vorher, const PatternStore& nachher, Muster muster, const QString& pfad);

// The whole run of a file: every frequency none or one (0.001 to below 1e6
// MHz), every sweep and table figure finite.
void checkRun(const QString& pfad);

// One load of a file into a copy of the store and the fitting check.
LoadError loadAndCheck(const PatternStore& vorher, Muster muster, const QString& pfad);
