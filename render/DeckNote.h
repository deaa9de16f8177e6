#pragma once

#include "PatternRun.h"

#include <QString>

// The note that the deck beside a plot file named no frequency somewhere, so
// that its tables are read without it; empty when there is nothing to say.
QString deckNote(const QString& pfad, const PatternRun& run);
