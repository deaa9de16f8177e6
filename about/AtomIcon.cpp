/*
 * Paints the icon in memory at each call: three ellipses turned about the centre, then a red disc
 * over their crossing.
 */
#include "AtomIcon.h"

#include <QPainter>
#include <QPixmap>

QIcon atomIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // With the origin in the middle, rotate turns each ellipse in place.
    painter.translate(16, 16);
    painter.setPen(QPen(QColor(0, 0, 160), 1.5));
    for (int angle : {0, 60, 120}) {
        painter.save();
        painter.rotate(angle);
        painter.drawEllipse(QRectF(-14, -5, 28, 10));
        painter.restore();
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 0, 0));
    painter.drawEllipse(QRectF(-3.5, -3.5, 7, 7));
    return QIcon(pixmap);
}
