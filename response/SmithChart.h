#pragma once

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

// The Smith chart of a run: its impedance locus normalised to z0 over the
// circles of constant R and X, the SWR circles 1.5, 2 and 3, the first and last
// frequency and the SWR minimum marked, a measured locus beside it when given.
// Drawn with no widget; the window asks it which frequency lies under the mouse.
class SmithChart {
public:
    SmithChart(std::vector<ResponsePoint> points, const QString& title, double z0);

    void setMeasured(const OnePort& port, const QString& name);

    void paint(QPainter& painter, const QSize& size, std::optional<int> marked = {}) const;
    QImage image(const QSize& size = {800, 600}, std::optional<int> marked = {}) const;

    // The frequency (its index in the run) whose point of the locus lies nearest,
    // within a few pixels.
    std::optional<int> frequencyAt(const QSize& size, const QPointF& point) const;
    // "14.250 MHz: R 71.85 Ω, X -1.45 Ω, SWR 1.438".
    QString readout(int index) const;

    // Where Γ lies in a chart of that size: the unit circle is the chart's edge.
    QPointF placeOf(const QSize& size, double gammaRe, double gammaIm) const;
    QRectF unitCircle(const QSize& size) const;
    // Γ of a point of the run, when it has an impedance.
    std::optional<QPointF> gammaOf(int index) const;

private:
    struct Locus {
        int index;  // in the run; -1 for a measured point
        QString name;
        double re;
        double im;
    };
    void paintGrid(QPainter& p, const QSize& size) const;
    void paintLocus(QPainter& p, const QSize& size, const std::vector<Locus>& locus, const QPen& pen) const;
    void paintMarks(QPainter& p, const QSize& size, std::optional<int> marked) const;
    void paintLegend(QPainter& p, const QSize& size) const;
    const ResponsePoint* point(int index) const;

    std::vector<ResponsePoint> points_;
    std::vector<Locus> locus_;     // the run's, in rising frequency
    std::vector<Locus> measured_;
    QString title_;
    QString measuredName_;
    double z0_;
};
