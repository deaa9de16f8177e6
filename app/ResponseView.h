#pragma once

#include "ResponseChart.h"
#include "SmithChart.h"

#include <QImage>
#include <QWidget>

#include <optional>

// Shows a frequency-response chart, or the Smith chart of the same run, at the
// widget's size, the frequency shown in the main window marked; tells which
// frequency lies under the mouse and which one a click chose.
class ResponseView : public QWidget {
    Q_OBJECT
public:
    explicit ResponseView(QWidget* parent = nullptr);

    void setChart(ResponseChart chart, std::optional<int> marked);
    void setSmithChart(SmithChart chart);
    void showSmith(bool smith);
    bool showsSmith() const { return smith_; }
    void setMarked(std::optional<int> marked);
    const ResponseChart& chart() const { return chart_; }
    const SmithChart& smithChart() const { return smithChart_; }
    std::optional<int> marked() const { return marked_; }
    // What is drawn, as the user sees it.
    const QImage& picture();

signals:
    void hovered(const QString& readout);
    void chosen(int frequency);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void changed();
    std::optional<int> frequencyAt(const QPointF& point) const;

    ResponseChart chart_{{}, {}};
    SmithChart smithChart_{{}, {}, 50};
    bool smith_ = false;
    std::optional<int> marked_;
    QImage picture_;  // drawn when first needed after a change
};
