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
    box();  // a fit noted before stands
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
    repaintBox();
    if (QAccessible::isActive()) {  // a screen reader hears the new caption, as from a QLabel
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void CanvasLabel::move(int left, int top) { setBox(QRect(QPoint(left, top), box().size())); }

void CanvasLabel::resize(int width, int height) { setBox(QRect(box().topLeft(), QSize(width, height))); }

void CanvasLabel::setGeometry(int left, int top, int width, int height) { setBox(QRect(left, top, width, height)); }

void CanvasLabel::setBox(const QRect& area)
{
    box();
    // A widget's size is never negative.
    const QRect wanted(area.topLeft(), area.size().expandedTo(QSize(0, 0)));
    if (wanted == geometry_)
        return;
    const QRect before = geometry_;
    geometry_ = wanted;
    repaint(before);
    repaint(geometry_);
}

void CanvasLabel::setVisible(bool visible)
{
    if (hidden_ == !visible)
        return;
    hidden_ = !visible;
    // Nothing to paint again while no window shows the drawing.
    if (drawing_->shownTo(nullptr))
        drawing_->repaint(box());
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
    repaintBox();
}

void CanvasLabel::setAlignment(Qt::Alignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    repaintBox();
}

namespace {

// What QLabel's sizeHint() gives for a text in a font.
QSize labelSizeHint(const QString& text, bool textLabel, const QFont& font, Qt::Alignment alignment)
{
    const QFontMetrics fm(font);
    if (!textLabel)
        return {fm.averageCharWidth(), fm.lineSpacing()};
    const int align = visualAlignment(text, alignment);
    // As QLabel: no centring, whose halving could round, for a size.
    const int flags = align & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    return fm.boundingRect(0, 0, 2000, 2000, flags, text).size();
}

}  // namespace

QSize CanvasLabel::sizeHint() const { return labelSizeHint(text_, textLabel_, font_, alignment_); }

std::optional<LabelText> CanvasLabel::painted() const
{
    if (hidden_ || box().isEmpty())
        return {};
    const int flags = visualAlignment(text_, alignment_)
                      | (text_.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    return LabelText{geometry_, text_, font_, colour_, flags};
}

void CanvasLabel::paint(QPainter& painter) const
{
    if (const std::optional<LabelText> label = painted())
        paintLabelText(painter, *label);
}

void CanvasLabel::fit()
{
    if (!autoSize_)
        return;
    // A right-anchored fit moves the box, which a left-anchored one starts from.
    if (pendingFit_ && pendingFit_->anchor == Anchor::Right && anchor_ == Anchor::Left)
        box();
    FitInputs inputs{text_, textLabel_, font_, alignment_, anchor_, rightEdge_};
    if (hidden_ || !drawing_->shownTo(nullptr)) {
        pendingFit_ = std::move(inputs);
        return;
    }
    setBox(fitted(inputs));
}

QRect CanvasLabel::fitted(const FitInputs& in) const
{
    const QSize hint = labelSizeHint(in.text, in.textLabel, in.font, in.alignment);
    const int w = in.text.isEmpty() ? 0 : hint.width();
    const int h = hint.height();
    if (in.anchor == Anchor::Right)
        return QRect(in.rightEdge - w, geometry_.y(), w, h);
    return QRect(geometry_.topLeft(), QSize(w, h));
}

// Every read or change of the box comes here first, so a noted fit takes its
// place in the order of calls.
const QRect& CanvasLabel::box() const
{
    if (pendingFit_) {
        const QRect area = fitted(*pendingFit_);
        geometry_ = QRect(area.topLeft(), area.size().expandedTo(QSize(0, 0)));
        pendingFit_.reset();
    }
    return geometry_;
}

// The box as it is, where a window shows it: a noted fit is left for later.
void CanvasLabel::repaintBox() const
{
    if (!hidden_ && drawing_->shownTo(nullptr))
        drawing_->repaint(box());
}

void CanvasLabel::repaint(const QRect& area) const
{
    if (!hidden_)
        drawing_->repaint(area);
}
