#include "CanvasLabel.h"

#include <QAccessible>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

int pointsToPixels(double points) { return int(std::lround(points * 96.0 / 72.0)); }

CanvasLabel::CanvasLabel(QWidget* surface, const QString& caption, QRgb textColour)
    : QObject(surface), surface_(surface), colour_(textColour), font_(surface->font()),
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
    surface_->update(geometry_);
}

bool CanvasLabel::isVisibleTo(const QWidget* ancestor) const
{
    if (hidden_)
        return false;
    if (!ancestor)
        return surface_->isVisible();
    return ancestor == surface_ || surface_->isVisibleTo(ancestor);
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
    const Qt::LayoutDirection direction = text_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int align = int(QStyle::visualAlignment(direction, alignment_));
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
        const int flags = int(QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment_))
                          | (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
        QPalette palette = surface_->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgb(colour_));
        painter.setFont(font_);
        surface_->style()->drawItemText(&painter, geometry_, flags, palette, true, text_, QPalette::WindowText);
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
        surface_->update(area);
}
