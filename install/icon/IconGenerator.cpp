// Writes Lobara's icon as lobara.svg and lobara-N.png in the folder given.
#include "LobaraIcon.h"

#include <QDir>
#include <QFile>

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
    QFile svg(ordner.filePath(QStringLiteral("lobara.svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(lobaraIconSvg()) < 0)
        return 1;
    return 0;
}
