#pragma once

#include "VectorPicture.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QObject>
#include <QRect>
#include <QString>

#include <optional>

class Drawing;
class QPainter;
class QWidget;

// A label on the canvas, placed by its left and top edge in drawing-area pixels.
// An auto-size label fits its width to the caption; one anchored at the right
// keeps its right edge when the caption changes. The mouse passes through it.
//
// Not a widget of its own: an object on a Drawing, which draws it as a
// plain-text QLabel with a white background draws itself. Forty of them as
// child widgets cost their creation at start-up, and as opaque children they
// cut the canvas's paint region into pieces that Qt then blends span by span
// on a pool of threads; and lobara-render draws them with no widgets at all.
// It offers the calls of a widget that the diagram and the window make:
// place, size, show and hide, font, alignment.
//
// Fitting a caption is the first use of a font, which costs more than the rest
// of a label. While the label is hidden or no window shows the drawing, a fit
// is noted with what it depends on and worked out when the box is next read,
// moved or painted: the same box, but a label that stays hidden is never fitted,
// and none is fitted before the window is first on screen.
class CanvasLabel : public QObject {
    Q_OBJECT
public:
    enum class Anchor { Left, Right };

    // A child of the drawing's label owner, in the drawing's label font.
    CanvasLabel(Drawing& drawing, const QString& caption, QRgb textColour);

    void setAutoSize(bool on);
    void setAnchor(Anchor anchor, int rightEdge = 0);
    void setLeft(int left);
    void setTop(int top);
    void setFontSize(double points);
    void setCaption(const QString& caption);
    QString caption() const { return text_; }
    QString text() const { return text_; }
    Qt::TextFormat textFormat() const { return Qt::PlainText; }

    void move(int left, int top);
    void resize(int width, int height);
    void setGeometry(int left, int top, int width, int height);
    QRect geometry() const { return box(); }
    QPoint pos() const { return box().topLeft(); }
    QSize size() const { return box().size(); }
    int x() const { return box().x(); }
    int y() const { return box().y(); }
    int width() const { return box().width(); }
    int height() const { return box().height(); }

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void setVisible(bool visible);
    bool isHidden() const { return hidden_; }
    // As QWidget::isVisibleTo: shown, and so is every widget up to ancestor
    // (never, for a drawing no window shows).
    bool isVisibleTo(const QWidget* ancestor) const;

    QFont font() const { return font_; }
    void setFont(const QFont& font);
    QFontMetrics fontMetrics() const { return QFontMetrics(font_); }
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return alignment_; }
    // What QLabel's sizeHint() gives for this text and font.
    QSize sizeHint() const;

    // Draws the label where it lies, as a QLabel draws itself: its box in
    // white, then the text in its colour.
    void paint(QPainter& painter) const;
    // What paint() draws; none while the label is hidden or has no area.
    std::optional<LabelText> painted() const;

private:
    // What a fit depends on besides the label's place.
    struct FitInputs {
        QString text;
        bool textLabel;
        QFont font;
        Qt::Alignment alignment;
        Anchor anchor;
        int rightEdge;
    };

    void setText(const QString& text);
    void fit();
    QRect fitted(const FitInputs& inputs) const;
    const QRect& box() const;
    void setBox(const QRect& box);
    void repaintBox() const;
    void repaint(const QRect& area) const;

    Drawing* drawing_;
    QString text_;
    // A QLabel that was never given a non-empty text is no text label, and
    // its size hint is one average character.
    bool textLabel_ = false;
    QRgb colour_;
    QFont font_;
    bool fontSet_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    mutable QRect geometry_;
    mutable std::optional<FitInputs> pendingFit_;
    bool hidden_ = false;
    bool autoSize_ = true;
    Anchor anchor_ = Anchor::Left;
    int rightEdge_ = 0;
};

// Label font sizes are given in points; the canvas works at 96 pixels per inch.
int pointsToPixels(double points);
