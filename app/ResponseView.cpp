#include "ResponseView.h"

#include <QMouseEvent>
#include <QPainter>

ResponseView::ResponseView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(ResponseChart::defaultWidth * 4 / 5, ResponseChart::defaultHeight * 4 / 5);
    setCursor(Qt::CrossCursor);
}

void ResponseView::setChart(ResponseChart chart, std::optional<int> marked)
{
    chart_ = std::move(chart);
    marked_ = marked;
    changed();
}

void ResponseView::setMarked(std::optional<int> marked)
{
    if (marked == marked_)
        return;
    marked_ = marked;
    changed();
}

void ResponseView::changed()
{
    picture_ = QImage();
    update();
}

const QImage& ResponseView::picture()
{
    if (picture_.size() != size())
        picture_ = chart_.image(size(), marked_);
    return picture_;
}

void ResponseView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture());
}

void ResponseView::resizeEvent(QResizeEvent* event)
{
    picture_ = QImage();
    QWidget::resizeEvent(event);
}

void ResponseView::mouseMoveEvent(QMouseEvent* event)
{
    const std::optional<int> k = chart_.frequencyAt(size(), event->position());
    emit hovered(k ? chart_.readout(*k) : QString());
}

void ResponseView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const std::optional<int> k = chart_.frequencyAt(size(), event->position()))
        emit chosen(*k);
}

void ResponseView::leaveEvent(QEvent* event)
{
    emit hovered(QString());
    QWidget::leaveEvent(event);
}
