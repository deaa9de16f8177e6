#include "CanvasLabel.h"

#include <cmath>

int pointsToPixels(double points) { return int(std::lround(points * 96.0 / 72.0)); }

CanvasLabel::CanvasLabel(QWidget* surface, const QString& caption, QRgb textColour)
    : QLabel(caption, surface)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setMargin(0);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, QColor::fromRgb(textColour));
    setPalette(pal);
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
    if (testAttribute(Qt::WA_SetFont) && font().pixelSize() == pixels)
        return;
    QFont f = font();
    f.setPixelSize(pixels);
    setFont(f);
    fit();
}

void CanvasLabel::setCaption(const QString& caption)
{
    if (caption == text())
        return;
    setText(caption);
    fit();
}

void CanvasLabel::fit()
{
    if (!autoSize_)
        return;
    const QSize hint = sizeHint();
    const int w = text().isEmpty() ? 0 : hint.width();
    const int h = hint.height();
    if (anchor_ == Anchor::Right)
        setGeometry(rightEdge_ - w, y(), w, h);
    else
        resize(w, h);
}
