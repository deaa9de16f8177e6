#include "WindowIcon.h"

#include <QImageReader>
#include <QPixmap>

QIcon lobaraWindowIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        // Read as PNG outright: guessing the format would load every image plugin.
        QImageReader reader(QStringLiteral(":/lobara/lobara-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
