#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The names of a --files-from list: one a line, or each ended by a NUL byte
// as find -print0 writes them; "-" reads standard input. Every name keeps its
// bytes (a line end or NUL ends it, nothing else is taken off) and empty names
// are passed over. A pipe or a FIFO is read to its end; a list larger than any
// batch is refused rather than read without end. Empty with error set when
// the list cannot be read.
std::optional<QStringList> readFileList(const QString& pfad, bool nulSeparated, QString& error);
