#include "FileList.h"

#include "FileNameBytes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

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
    if (pfad == QLatin1String("-"))
        return file.open(stdin, QIODevice::ReadOnly);
    file.setFileName(pfad);
    return !QFileInfo(pfad).isDir() && file.open(QIODevice::ReadOnly);
}

}  // namespace

std::optional<QStringList> readFileList(const QString& pfad, bool nulSeparated, QString& error)
{
    QFile file;
    if (!openList(pfad, file)) {
        error = (pfad != QLatin1String("-") && !QFileInfo::exists(pfad)
                     ? QCoreApplication::translate("lobara-render", "Dateiliste %1 nicht gefunden.")
                     : QCoreApplication::translate("lobara-render", "Dateiliste %1 kann nicht gelesen werden."))
                    .arg(listName(pfad));
        return std::nullopt;
    }
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0) {
            error = QCoreApplication::translate("lobara-render", "Dateiliste %1 kann nicht gelesen werden.")
                        .arg(listName(pfad));
            return std::nullopt;
        }
        if (n == 0)
            break;
        if (bytes.size() + n > largestList) {
            error = QCoreApplication::translate("lobara-render", "Dateiliste %1 ist größer als 1 GiB.")
                        .arg(listName(pfad));
            return std::nullopt;
        }
        bytes.append(chunk, n);
    }
    QStringList names;
    const char end = nulSeparated ? '\0' : '\n';
    for (qsizetype from = 0; from < bytes.size();) {
        qsizetype to = bytes.indexOf(end, from);
        if (to < 0)
            to = bytes.size();
        if (to > from)
            names << nameFromBytes(bytes.mid(from, to - from));
        from = to + 1;
    }
    return names;
}
