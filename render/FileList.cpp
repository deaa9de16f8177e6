/*
 * Reads a list of file names in chunks and hands each finished name to the batch's names as raw
 * bytes. A name cut by the end of a chunk waits in a buffer for the next one, so neither the chunk
 * size nor the way a pipe delivers its data matters. Names found before an error stay appended
 * when the result is false.
 */
#include "FileList.h"

#include "FileNameBytes.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <cstdio>

namespace {

// Ten million names of a hundred bytes; /dev/zero would fill the memory.
constexpr qint64 largestList = qint64(1) << 30;

QString listName(const QString& pfad)
{
    return pfad == QLatin1String("-") ? QCoreApplication::translate("lobara-render", "(Standardeingabe)")
                                      : nameForDisplay(pfad);
}

bool openList(const QString& pfad, QFile& file)
{
    // QFile does not close a handle it was given this way, so stdin stays open afterwards.
    if (pfad == QLatin1String("-"))
        return file.open(stdin, QIODevice::ReadOnly);
    file.setFileName(pfad);
    return !QFileInfo(pfad).isDir() && file.open(QIODevice::ReadOnly);
}

}  // namespace

bool readFileList(const QString& pfad, bool nulSeparated, FileNames& names, QString& error)
{
    QFile file;
    if (!openList(pfad, file)) {
        // Only a path that does not exist is "not found"; a directory or a file without read
        // permission counts as unreadable.
        error = (pfad != QLatin1String("-") && !QFileInfo::exists(pfad)
                     ? QCoreApplication::translate("lobara-render", "Dateiliste %1 nicht gefunden.")
                     : QCoreApplication::translate("lobara-render", "Dateiliste %1 kann nicht gelesen werden."))
                    .arg(listName(pfad));
        return false;
    }
    const char end = nulSeparated ? '\0' : '\n';
    QByteArray pending;  // the name the last chunk ended in
    qint64 read = 0;
    char chunk[65536];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0) {
            error = QCoreApplication::translate("lobara-render", "Dateiliste %1 kann nicht gelesen werden.")
                        .arg(listName(pfad));
            return false;
        }
        read += n;
        // Counted over bytes read, as a pipe has no size to ask for beforehand. A list of exactly
        // 1 GiB still passes.
        if (read > largestList) {
            error = QCoreApplication::translate("lobara-render", "Dateiliste %1 ist größer als 1 GiB.")
                        .arg(listName(pfad));
            return false;
        }
        const QByteArrayView bytes(chunk, n);
        qsizetype from = 0;
        // Chunks "a.n" and "ec\nb" leave "a.n" pending, then complete "a.nec" and leave "b". Two
        // ends in a row give an empty name, which is skipped.
        for (qsizetype to; (to = bytes.indexOf(end, from)) >= 0; from = to + 1) {
            pending += bytes.sliced(from, to - from);
            if (!pending.isEmpty())
                names.appendBytes(pending);
            pending.clear();
        }
        pending += bytes.sliced(from);
        // This looks at the unfinished name only, and so keeps the buffer from growing when the
        // expected separator never comes.
        if (pending.size() > PATH_MAX) {  // no file has such a name: the list is no list of names
            error = QCoreApplication::translate("lobara-render", "Dateiliste %1 enthält einen Namen über %2 Bytes.")
                        .arg(listName(pfad))
                        .arg(PATH_MAX);
            return false;
        }
        // Zero bytes mean the end of the input; a short read does not, as pipes often give less
        // than was asked for.
        if (n == 0)
            break;
    }
    // The last name may lack its line end or NUL.
    if (!pending.isEmpty())
        names.appendBytes(pending);
    return true;
}
