#pragma once

#include <QByteArray>
#include <QString>

// Puts bytes into a regular file so that it appears complete or not at all:
// the file under the name is never changed before the new bytes are safely on
// disk, and on failure it is left as it was. Something existing under the name
// that is not a regular file is refused without touching it (a symbolic link
// counts as what it points to, which is written). Replacing gives the file a
// new inode, so a hard link to the old one keeps the old bytes.
//
// The new bytes go into an unnamed file that is linked in at the end. Only
// for the rename over an existing file, or where the file system has no
// unnamed files, is there a name for it: ".NAME.lobara-save" beside the file.
// A save killed at that moment leaves it; the next save to NAME removes it.
bool replaceFile(const QString& name, const QByteArray& bytes);

// The name of the file a killed save may leave beside the given file.
QString leftoverOfSave(const QString& name);
