#pragma once

#include "PatternRun.h"
#include "PatternStore.h"

#include <QString>

#include <optional>

enum class LoadError { None, NotFound, Unreadable, NoPattern, NoCut, NotListing };

// Open and read the main or comparison pattern of a file, at its first
// frequency, completed; the whole run goes to run when one is given. On any
// error the store and the run are left exactly as they were. A plot file's
// deck (the .nec file of the same name beside it) says which table is which.
// With a polarisation, the gains of an engine listing are that component's.
LoadError loadMainPattern(PatternStore& store, const QString& pfad, PatternRun* run = nullptr,
                          std::optional<Polarisation> komponente = std::nullopt);
LoadError loadComparisonPattern(PatternStore& store, const QString& pfad, PatternRun* run = nullptr,
                                std::optional<Polarisation> komponente = std::nullopt);

// Everything a file holds, with no store involved, read as the main or the
// comparison pattern (NEC81 counts their points apart).
LoadError loadRun(const QString& pfad, PatternRun& run, Muster muster = Muster::Haupt,
                  std::optional<Polarisation> komponente = std::nullopt);

// A run read before into the main or comparison pattern of the store, at its
// first frequency, as loading its file puts it there. The run holds a frequency.
void storeRun(PatternStore& store, const QString& pfad, const PatternRun& run, Muster muster);

// A run with nothing to draw but frequencies of single pattern directions (a
// gain-only sweep): its figures and frequency response are there all the same.
bool onlyDirections(const PatternRun& run);

// The German message for a load error, naming the file, and the line where
// the reader could name one.
QString loadErrorText(LoadError error, const QString& pfad, const std::optional<ReadProblem>& problem = std::nullopt);
