/*
 * Keeps the labels in a vector whose position is the index. Access goes through element, whose
 * null answer turns a bad index into a no-op, zero or false. The array grows and shrinks only at
 * its end, so callers load upward and unload downward.
 */
#include "ImageArray.h"

#include "Twips.h"

#include <QLabel>
#include <QPixmap>

#include <cmath>

ImageArray::ImageArray(QLabel* first) { elements_.emplace_back(first); }

ImageArray::~ImageArray()
{
    while (count() > 1)
        unload(count() - 1);
}

QLabel* ImageArray::element(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return elements_[std::size_t(index)];
}

bool ImageArray::load(int index)
{
    QLabel* first = element(0);
    if (!first || index != count())
        return false;
    auto* e = new QLabel(first->parentWidget());
    e->setFrameStyle(first->frameStyle());
    e->setLineWidth(first->lineWidth());
    e->setAlignment(first->alignment());
    e->setGeometry(first->geometry());
    e->hide();
    elements_.emplace_back(e);
    return true;
}

bool ImageArray::unload(int index)
{
    if (index <= 0 || index != count() - 1)
        return false;
    // The QPointer is null when the parent widget has already deleted the label; delete then does
    // nothing, and the entry still goes, so the destructor's loop ends.
    delete elements_.back().data();
    elements_.pop_back();
    return true;
}

double ImageArray::leftTwips(int index) const
{
    const QLabel* e = element(index);
    return e ? double(e->x()) * twipsPerPixel : 0.0;
}

double ImageArray::topTwips(int index) const
{
    const QLabel* e = element(index);
    return e ? double(e->y()) * twipsPerPixel : 0.0;
}

void ImageArray::setLeftTwips(int index, double twips)
{
    if (QLabel* e = element(index))
        e->move(int(std::lrint(twips / twipsPerPixel)), e->y());
}

void ImageArray::setTopTwips(int index, double twips)
{
    if (QLabel* e = element(index))
        e->move(e->x(), int(std::lrint(twips / twipsPerPixel)));
}

bool ImageArray::setPicture(int index, const QImage& picture)
{
    QLabel* e = element(index);
    if (!e || picture.isNull())
        return false;
    const QPixmap pixmap = QPixmap::fromImage(picture);
    if (pixmap.isNull())
        return false;
    e->setPixmap(pixmap);
    // The frame takes its width on both sides: with a frame width of 1, a 100 by 60 picture gives
    // a label of 102 by 62.
    const int border = 2 * e->frameWidth();
    e->resize(pixmap.width() + border, pixmap.height() + border);
    return true;
}

bool ImageArray::visible(int index) const
{
    const QLabel* e = element(index);
    // Asks for the label's own hidden flag, so the answer can be true before the window is on
    // screen.
    return e && !e->isHidden();
}

void ImageArray::setVisible(int index, bool on)
{
    if (QLabel* e = element(index))
        e->setVisible(on);
}
