/*
 * Fits the picture into the painter's viewport and draws it centred there.
 */
#include "DiagramPrint.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

bool printDiagram(QPrinter& printer, const QImage& picture)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = painter.viewport();
    // 800 by 400 on a page of 1000 by 1000 gives 1000 by 500.
    const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(page.center());
    painter.drawImage(target, picture);
    return painter.end();
}
