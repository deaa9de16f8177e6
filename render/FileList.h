#pragma once

#include "FileNames.h"

#include <QString>

// Appends the names of a --files-from list to names: one a line, or each
// ended by a NUL byte as find -print0 writes them; "-" reads standard input.
// Every name keeps its bytes (a line end or NUL ends it, nothing else is taken
// off) and empty names are passed over. A pipe or a FIFO is read to its end;
// a list larger than any batch is refused rather than read without end.
// False, with error set, when the list cannot be read.
bool readFileList(const QString& pfad, bool nulSeparated, FileNames& names, QString& error);
