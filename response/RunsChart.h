#pragma once

#include "ChartAxis.h"
#include "FrequencyResponse.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

// The frequency responses of several runs in one chart, each run in an
// overlay style of its own (colour, dash and marker): SWR with the 2:1 line,
// gain in dBi and F/B, three panels over the frequencies of all runs; a
// legend above them names the runs.
class RunsChart {
public:
    static constexpr int defaultWidth = 800;
    static constexpr int defaultHeight = 600;

    struct Run {
        QString title;  // the file the run comes from, as it is shown
        std::vector<ResponsePoint> points;
    };

    explicit RunsChart(std::vector<Run> runs);

    void paint(QPainter& painter, const QSize& size) const;
    QImage image(const QSize& size = {defaultWidth, defaultHeight}) const;

private:
    struct Panel;
    double xOf(const QRectF& panel, double x) const;
    double xAt(const ResponsePoint& p) const;
    double paintLegend(QPainter& p, const QSize& size, double top) const;
    void paintPanel(QPainter& p, const Panel& panel) const;

    std::vector<Run> runs_;
    bool byNumber_ = false;  // some frequency has no MHz: every point placed by its number
    ChartAxis x_;
};
