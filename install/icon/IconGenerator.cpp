// Writes Lobara's icon as lobara.svg and lobara-N.png in the folder given, and
// the window's sizes as lobara-N.argb: its ARGB32 rows, which the window takes
// as they are instead of decoding a PNG at every start.
#include "LobaraIcon.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: lobara_icon ORDNER\n");
        return 2;
    }
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(ordner.path()))
        return 1;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        if (!lobaraIcon(size).save(ordner.filePath(QStringLiteral("lobara-%1.png").arg(size)), "PNG"))
            return 1;
    }
    for (int size : {16, 32, 48}) {
        // The pixels a PNG of the icon decodes to: not premultiplied.
        const QImage pixels = lobaraIcon(size).convertToFormat(QImage::Format_ARGB32);
        QFile raw(ordner.filePath(QStringLiteral("lobara-%1.argb").arg(size)));
        if (!raw.open(QIODevice::WriteOnly))
            return 1;
        for (int y = 0; y < size; ++y) {
            if (raw.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), qint64(size) * 4) != qint64(size) * 4)
                return 1;
        }
    }
    QFile svg(ordner.filePath(QStringLiteral("lobara.svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(lobaraIconSvg()) < 0)
        return 1;
    return 0;
}
