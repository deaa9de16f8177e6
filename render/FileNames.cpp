/*
 * Appends names to one byte block and notes where each ends; a name starts where the one before it
 * ends.
 */
#include "FileNames.h"

#include "FileNameBytes.h"

FileNames::FileNames(const QStringList& names)
{
    for (const QString& name : names)
        append(name);
}

void FileNames::append(const QString& name) { appendBytes(nameToBytes(name)); }

void FileNames::appendBytes(QByteArrayView bytes)
{
    bytes_.append(bytes);
    ends_.push_back(bytes_.size());
}

QString FileNames::at(qsizetype i) const
{
    // After "ab" and "cde" the ends are 2 and 5, so at(1) takes 3 bytes from offset 2. The index
    // must be below size().
    const qsizetype from = i == 0 ? 0 : ends_[std::size_t(i - 1)];
    return nameFromBytes(bytes_.mid(from, ends_[std::size_t(i)] - from));
}
