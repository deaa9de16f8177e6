#pragma once

#include "LineReader.h"
#include "PatternStore.h"

// Why a read did not give a usable pattern.
enum class ReadStatus {
    Ok,
    Unreadable,      // the device failed while reading
    NoPattern,       // no header, no point, a point beyond index 360, a value out of range
};

// Read the main (DateiLesen) or comparison (VergleichLesen) pattern from the
// lines of one file; the path in the store (DateiPfad or VglPfad) chooses the
// layout. A failed read may have written into the store: callers read into a
// copy and keep it only on Ok.
ReadStatus DateiLesen(PatternStore& store, LineReader& lines);
ReadStatus VergleichLesen(PatternStore& store, LineReader& lines);

// True when the path is read as a listing: its last three characters are "out".
bool istListing(const QString& pfad);
