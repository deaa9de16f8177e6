#include "CanvasLabel.h"

#include "Drawing.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>
#include <cmath>

int pointsToPixels(double points) { return int(std::lround(points * 96.0 / 72.0)); }

namespace {

// As a widget's style turns an alignment for a text direction: left and right
// swap for right-to-left text unless the alignment is absolute.
int visualAlignment(const QString& text, Qt::Alignment alignment)
{
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= Qt::AlignLeft;
    if (!(alignment & Qt::AlignAbsolute) && (alignment & (Qt::AlignLeft | Qt::AlignRight))) {
        if (text.isRightToLeft())
            alignment ^= (Qt::AlignLeft | Qt::AlignRight);
        alignment |= Qt::AlignAbsolute;
    }
    return int(alignment);
}

}  // namespace

CanvasLabel::CanvasLabel(Drawing& drawing, const QString& caption, QRgb textColour)
    : QObject(drawing.labelOwner()), drawing_(&drawing), colour_(textColour), font_(drawing.labelFont()),
      geometry_(0, 0, 100, 30)  // where a new child widget starts
{
    setText(caption);
    fit();
}

void CanvasLabel::setAutoSize(bool on)
{
    autoSize_ = on;
    fit();
}

void CanvasLabel::setAnchor(Anchor anchor, int rightEdge)
{
    anchor_ = anchor;
    rightEdge_ = rightEdge;
    fit();
}

void CanvasLabel::setLeft(int left) { move(left, y()); }

void CanvasLabel::setTop(int top) { move(x(), top); }

void CanvasLabel::setFontSize(double points)
{
    // The scale routines set the same size on every redraw.
    const int pixels = pointsToPixels(points);
    if (fontSet_ && font_.pixelSize() == pixels)
        return;
    QFont f = font_;
    f.setPixelSize(pixels);
    setFont(f);
    fit();
}

void CanvasLabel::setCaption(const QString& caption)
{
    if (caption == text_)
        return;
    setText(caption);
    fit();
}

void CanvasLabel::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    textLabel_ = true;
    repaint(geometry_);
    if (QAccessible::isActive()) {  // a screen reader hears the new caption, as from a QLabel
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void CanvasLabel::move(int left, int top) { setBox(QRect(QPoint(left, top), geometry_.size())); }

void CanvasLabel::resize(int width, int height) { setBox(QRect(geometry_.topLeft(), QSize(width, height))); }

void CanvasLabel::setGeometry(int left, int top, int width, int height) { setBox(QRect(left, top, width, height)); }

void CanvasLabel::setBox(const QRect& box)
{
    // A widget's size is never negative.
    const QRect next(box.topLeft(), box.size().expandedTo(QSize(0, 0)));
    if (next == geometry_)
        return;
    const QRect before = geometry_;
    geometry_ = next;
    repaint(before);
    repaint(geometry_);
}

void CanvasLabel::setVisible(bool visible)
{
    if (hidden_ == !visible)
        return;
    hidden_ = !visible;
    drawing_->repaint(geometry_);
}

bool CanvasLabel::isVisibleTo(const QWidget* ancestor) const
{
    return !hidden_ && drawing_->shownTo(ancestor);
}

void CanvasLabel::setFont(const QFont& font)
{
    fontSet_ = true;
    if (font == font_)
        return;
    font_ = font;
    repaint(geometry_);
}

void CanvasLabel::setAlignment(Qt::Alignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    repaint(geometry_);
}

QSize CanvasLabel::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    if (!textLabel_)
        return {fm.averageCharWidth(), fm.lineSpacing()};
    const int align = visualAlignment(text_, alignment_);
    // As QLabel: no centring, whose halving could round, for a size.
    const int flags = align & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    return fm.boundingRect(0, 0, 2000, 2000, flags, text_).size();
}

void CanvasLabel::paint(QPainter& painter) const
{
    if (hidden_ || geometry_.isEmpty())
        return;
    painter.save();
    painter.fillRect(geometry_, Qt::white);
    if (!text_.isEmpty()) {
        const bool rightToLeft = text_.isRightToLeft();
        const int flags = visualAlignment(text_, alignment_)
                          | (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
        // As a style draws an enabled label's text: a pen of its colour, of the width the painter had.
        painter.setPen(QPen(QBrush(QColor::fromRgb(colour_)), painter.pen().widthF()));
        painter.setFont(font_);
        painter.drawText(geometry_, flags, text_);
    }
    painter.restore();
}

void CanvasLabel::fit()
{
    if (!autoSize_)
        return;
    const QSize hint = sizeHint();
    const int w = text_.isEmpty() ? 0 : hint.width();
    const int h = hint.height();
    if (anchor_ == Anchor::Right)
        setGeometry(rightEdge_ - w, y(), w, h);
    else
        resize(w, h);
}

void CanvasLabel::repaint(const QRect& area) const
{
    if (!hidden_)
        drawing_->repaint(area);
}
