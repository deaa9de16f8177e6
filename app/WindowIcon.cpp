#include "WindowIcon.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

QIcon lobaraWindowIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        // Raw ARGB32 rows: decoding PNGs at start-up would bring in the PNG
        // library's pages for three small pictures.
        QFile file(QStringLiteral(":/lobara/lobara-%1.argb").arg(size));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray rows = file.readAll();
        if (rows.size() != qsizetype(size) * size * 4)
            continue;
        const QImage image(reinterpret_cast<const uchar*>(rows.constData()), size, size, size * 4,
                           QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image.copy()));
    }
    return icon;
}
