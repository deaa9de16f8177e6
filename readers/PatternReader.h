#pragma once

#include "LineReader.h"
#include "NecDeck.h"
#include "PatternRun.h"
#include "PatternStore.h"

#include <optional>
#include <vector>

// Why a read did not give a usable pattern.
enum class ReadStatus {
    Ok,
    Unreadable,      // the device failed while reading
    NoPattern,       // no header, no point, a point beyond index 360, a value out of range, cut off
    NoCut,           // tables, but none of them a cut (3-D tables only)
    NotListing,      // a listing of text that is no engine's (another program's, a deck)
};

// Everything a file holds: NEC81's two sweeps as one frequency, or every table
// of an engine run with the pattern of each frequency. The path chooses the
// layout; the deck (the plot tables of the .nec file beside a plot file) is
// optional. The muster only matters for how NEC81's reader counts Punkte.
// With a polarisation, an engine listing's gains are that component's and its
// frequencies carry the ellipses; without one the field columns are not read.
ReadStatus readRun(const QString& pfad, LineReader& lines, Muster muster, const std::vector<DeckTable>* deck,
                     PatternRun& run, std::optional<Polarisation> komponente = std::nullopt);

// Read the main (DateiLesen) or comparison (VergleichLesen) pattern from the
// lines of one file: its first frequency, completed; the path in the store
// (DateiPfad or VglPfad) chooses the layout. On anything but Ok the store is
// untouched.
ReadStatus DateiLesen(PatternStore& store, LineReader& lines);
ReadStatus VergleichLesen(PatternStore& store, LineReader& lines);

// True when the path is read as a listing: its last three characters are "out".
bool isListing(const QString& pfad);
