/*
 * Draws the two tool bar extension icons itself and passes other requests to QProxyStyle. The
 * chevrons take the button text colour from the option's palette, or from a default palette when
 * there is no option.
 */
#include "LeanStyle.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

namespace {

// Two chevrons pointing right (or down), the usual sign for "more".
QIcon chevrons(bool down, const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 1.5));
    if (down) {
        // Together these map (x, y) to (16 - y, x): the tip at (7.5, 8) lands on (8, 7.5), below
        // its ends, and so points down.
        p.translate(16, 0);
        p.rotate(90);
    }
    for (double x : {4.0, 9.0}) {
        const QPointF chevron[] = {{x, 4}, {x + 3.5, 8}, {x, 12}};
        p.drawPolyline(chevron, 3);
    }
    return QIcon(pixmap);
}

}  // namespace

QIcon LeanStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    const QColor text = (option ? option->palette : QPalette()).color(QPalette::ButtonText);
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return chevrons(false, text);
    if (icon == SP_ToolBarVerticalExtensionButton)
        return chevrons(true, text);
    return QProxyStyle::standardIcon(icon, option, widget);
}
