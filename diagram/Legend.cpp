#include "Legend.h"

#include "CanvasLabel.h"
#include "Drawing.h"

#include <algorithm>

namespace {

constexpr int links = 2;
constexpr int unten = 378;      // above the cartesian angle axis and the captions below it
constexpr int probeBreite = 28;  // the sample of a line
constexpr int textBreite = 240;  // at most: a longer text loses its middle, its end (the gain) stays
constexpr QRgb weiss = qRgb(255, 255, 255);
constexpr QRgb rahmen = qRgb(128, 128, 128);

void fill(Drawing& d, int left, int top, int right, int bottom, QRgb colour)
{
    const int width = d.penWidth();
    d.setPenWidth(1);
    for (int y = top; y <= bottom; ++y)
        d.line(left, y, right, y, colour);
    d.setPenWidth(width);
}

void frame(Drawing& d, int left, int top, int right, int bottom)
{
    const int width = d.penWidth();
    d.setPenWidth(1);
    d.line(left, top, right, top, rahmen);
    d.line(right, top, right, bottom, rahmen);
    d.line(right, bottom, left, bottom, rahmen);
    d.line(left, bottom, left, top, rahmen);
    d.setPenWidth(width);
}

}  // namespace

Legend::Legend(Drawing& drawing) : drawing_(drawing) {}

CanvasLabel* Legend::row(std::size_t k)
{
    while (labels_.size() <= k) {
        auto* label = new CanvasLabel(drawing_, {}, qRgb(0, 0, 0));
        label->setObjectName(QStringLiteral("LabelLegende_%1").arg(labels_.size()));
        labels_.push_back(label);
    }
    return labels_[k];
}

void Legend::show(const std::vector<LegendEntry>& entries)
{
    hide();
    if (entries.empty())
        return;
    int breite = 0, hoehe = 0;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        CanvasLabel* label = row(k);
        label->setAutoSize(true);
        label->setCaption(label->fontMetrics().elidedText(entries[k].text, Qt::ElideMiddle, textBreite));
        breite = std::max(breite, label->width());
        hoehe = std::max(hoehe, label->height());
    }
    const int oben = unten - int(entries.size()) * hoehe;
    // The samples right of the texts: the labels of a cartesian scale on the
    // left edge lie under the texts' boxes, never over a sample.
    const int probe = links + breite + 2;
    const int rechts = probe + probeBreite + 2;
    fill(drawing_, links, oben, rechts, unten, weiss);
    frame(drawing_, links - 1, oben - 1, rechts + 1, unten + 1);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const int top = oben + int(k) * hoehe;
        CanvasLabel* label = labels_[k];
        label->setAutoSize(false);
        label->setGeometry(links, top, breite, hoehe);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->show();
        const std::vector<OverlayStyle>& samples = entries[k].samples;
        const double stueck = double(probeBreite) / double(std::max<std::size_t>(1, samples.size()));
        const double y = top + hoehe / 2.0;
        for (std::size_t s = 0; s < samples.size(); ++s) {
            StyledLine line(drawing_, samples[s]);
            line.moveTo(probe + double(s) * stueck, y);
            line.lineTo(probe + double(s + 1) * stueck - 2, y);
        }
    }
    shown_ = entries.size();
}

void Legend::hide()
{
    for (CanvasLabel* label : labels_)
        label->hide();
    shown_ = 0;
}

std::vector<const CanvasLabel*> Legend::rows() const
{
    return {labels_.begin(), labels_.begin() + qsizetype(shown_)};
}
