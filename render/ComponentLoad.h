#pragma once

#include "PatternFile.h"
#include "Polarisation.h"

#include <QStringList>

#include <vector>

// Reads a file for the first of the components asked for (none: the total,
// its field columns unread). A file with the total alone (NEC81, a plot
// file, a listing without field columns) asked for another component is read
// for its total, and messages gets why, naming the file.
LoadError loadComponent(const QString& pfad, PatternRun& run, Muster muster,
                        const std::vector<Polarisation>& komponenten, QStringList& messages);
