#pragma once

#include "BandFigures.h"
#include "ChartAxis.h"
#include "FrequencyResponse.h"
#include "OnePort.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

// The frequency-response chart of one run: SWR over frequency with the 2:1
// line, its minimum and the 2:1 bands, R and X on the upper panel, a measured
// one-port's SWR, R and X over them when given, gain and F/B (and over
// ground the take-off angle, and the axial ratio where the run has one) on the
// lower one, over a shared frequency axis.
// Drawn with no widget onto any painter and at any size; the window asks it
// which frequency lies under the mouse.
class ResponseChart {
public:
    static constexpr int defaultWidth = 800;
    static constexpr int defaultHeight = 600;

    // title: the file the run comes from, as it is shown.
    ResponseChart(std::vector<ResponsePoint> points, const QString& title);

    // Draws the chart over the whole of size; marked is a frequency's index in
    // the run, drawn as a line across both panels.
    void paint(QPainter& painter, const QSize& size, std::optional<int> marked = {}) const;
    QImage image(const QSize& size = {defaultWidth, defaultHeight}, std::optional<int> marked = {}) const;

    // The frequency (its index in the run) nearest to the point, when the point
    // lies on one of the panels of a chart of that size.
    std::optional<int> frequencyAt(const QSize& size, const QPointF& point) const;
    // What the status bar says of that frequency: its name and values.
    QString readout(int index) const;
    // What the upper panel says in place of an SWR curve: the file has no
    // impedance, or no SWR up to maxSwr; empty where there is a curve.
    QString swrNote() const;

    const std::vector<ResponsePoint>& points() const { return points_; }

    // The component the run was read for (Total without --polarisation), and
    // how the charts name its gain: "Gewinn in dBi", "Gewinn RHCP in dBic".
    static Polarisation componentOf(const std::vector<ResponsePoint>& points);
    static QString gainLegend(Polarisation p);

    // Lays a measurement over the run: its SWR against z0 (the run's), R and X,
    // over the frequencies it holds; name is its file as shown.
    void setMeasured(const OnePort& port, const QString& name, double z0);
    bool hasMeasured() const { return !measured_.empty(); }
    // Resonances, SWR minimum and 2:1 bands of the run (of each ground apart
    // where it runs over several), and as one line of text.
    const std::vector<GroundBands>& bands() const { return bands_; }
    QString bandText() const;

    struct Layout {
        QRectF upper;
        QRectF lower;
        ChartAxis x;
        ChartAxis swr;
        ChartAxis ohm;
        ChartAxis db;
        ChartAxis grad;  // take-off, on the lower panel's right
        double xOf(double value) const;
        double yOf(const QRectF& panel, const ChartAxis& axis, double value) const;
    };
    Layout layout(const QSize& size) const;

private:
    struct Series;
    struct MeasuredPoint {
        double mhz;
        double r;
        double x;
        std::optional<double> swr;
    };
    std::vector<Series> series() const;
    void paintPanel(QPainter& p, const Layout& l, const QRectF& panel, const ChartAxis& left,
                    const ChartAxis& right, bool rightAxis) const;
    void paintSeries(QPainter& p, const Layout& l, const Series& s) const;
    void paintMeasured(QPainter& p, const Layout& l) const;
    void paintSwrMarks(QPainter& p, const Layout& l) const;
    void paintBands(QPainter& p, const Layout& l) const;
    void paintTitle(QPainter& p, const QSize& size) const;
    void paintLegend(QPainter& p, const QRectF& panel, const std::vector<const Series*>& series,
                     bool measured = false) const;
    const ResponsePoint* point(int index) const;
    bool hasImpedance() const;
    bool hasTakeOff() const;
    bool hasAxialRatio() const;

    std::vector<ResponsePoint> points_;
    std::vector<double> xs_;          // each point's place on the frequency axis
    std::vector<std::size_t> order_;  // the points by frequency
    bool byNumber_ = false;           // no MHz for some: placed by their number
    QString title_;
    Polarisation komponente_ = Polarisation::Total;
    std::vector<GroundBands> bands_;
    std::vector<MeasuredPoint> measured_;
    QString measuredName_;
};
