#pragma once

#include "PatternRun.h"

#include <QString>

// The note that the deck beside a plot file named no frequency somewhere, so
// that its tables are read without it: said once per file while lobara-render
// runs, however often the file is read; empty when there is nothing (more) to say.
QString deckNote(const QString& pfad, const PatternRun& run);
