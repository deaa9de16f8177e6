#pragma once

#include <QFile>
#include <QString>

#include <cstdint>

enum class OpenResult { Opened, Missing, NotReadable };

// Opens a file for reading only when it is a regular file, and never waits:
// a FIFO, socket, device or folder is refused before an open could block on
// it, and what was opened is checked again, so a file swapped in between is
// refused as well. The name is taken as bytes (nameToBytes). size is the
// file's size at the open, from the opened file itself: a reader goes no
// further, so that a file that grows while it is read, as fast as it is read
// even, is read as it was.
OpenResult openRegularFile(const QString& name, QFile& file, std::uint64_t& size);
OpenResult openRegularFile(const QString& name, QFile& file);

// Whether a file exists under the name and is something else than a regular
// file (a symbolic link counts as what it points to). Asking never blocks.
bool existsAsNonRegular(const QString& name);
