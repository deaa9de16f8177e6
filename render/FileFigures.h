#pragma once

#include "RenderOptions.h"

#include <QStringList>
#include <QTextStream>

// Prints the figures of every file and frequency of the options to out in
// their figures format; a file that cannot be read gets its message on err,
// goes to unread, and the others are printed all the same. Returns an exit
// code of RenderFiles.h.
int printFigures(const RenderOptions& options, QTextStream& out, QTextStream& err, QStringList& unread);
