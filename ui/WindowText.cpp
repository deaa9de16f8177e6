/*
 * Resizes a label once, for the text and font it has at the call.
 */
#include "WindowText.h"

#include <QLabel>

#include <algorithm>

void growToText(QLabel* label)
{
    if (label->wordWrap()) {
        label->resize(label->width(), std::max(label->height(), label->heightForWidth(label->width())));
        return;
    }
    const QSize need = label->sizeHint();
    // Each side is taken separately, so neither shrinks.
    label->resize(std::max(label->width(), need.width()), std::max(label->height(), need.height()));
}
