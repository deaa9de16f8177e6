#include "WindowText.h"

#include "CanvasLabel.h"
#include "ShippedFonts.h"

#include <QLabel>

#include <algorithm>

QFont windowFont()
{
    loadShippedFonts();
    // DejaVu Sans stands in should the shipped files be missing.
    QFont font;
    font.setFamilies({QString::fromLatin1(shippedFontFamily), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pointsToPixels(8.25));
    return font;
}

void growToText(QLabel* label)
{
    if (label->wordWrap()) {
        label->resize(label->width(), std::max(label->height(), label->heightForWidth(label->width())));
        return;
    }
    const QSize need = label->sizeHint();
    label->resize(std::max(label->width(), need.width()), std::max(label->height(), need.height()));
}
