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

void ResponseView::setSmithChart(SmithChart chart)
{
    smithChart_ = std::move(chart);
    if (smith_)
        changed();
}

void ResponseView::showSmith(bool smith)
{
    if (smith == smith_)
        return;
    smith_ = smith;
    changed();
}

std::optional<int> ResponseView::frequencyAt(const QPointF& point) const
{
    return smith_ ? smithChart_.frequencyAt(size(), point) : chart_.frequencyAt(size(), point);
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
        picture_ = smith_ ? smithChart_.image(size(), marked_) : chart_.image(size(), marked_);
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
    const std::optional<int> k = frequencyAt(event->position());
    emit hovered(!k ? QString() : smith_ ? smithChart_.readout(*k) : chart_.readout(*k));
}

void ResponseView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A frequency without a pattern (index -1) is none the main window can show.
    if (const std::optional<int> k = frequencyAt(event->position()); k && *k >= 0)
        emit chosen(*k);
}

void ResponseView::leaveEvent(QEvent* event)
{
    emit hovered(QString());
    QWidget::leaveEvent(event);
}
