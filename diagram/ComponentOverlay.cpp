#include "ComponentOverlay.h"

#include "CanvasLabel.h"
#include "CartesianGeometry.h"
#include "Drawing.h"
#include "Palette.h"
#include "PolarGeometry.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <cstring>

namespace {

// Each component's look, the same in every picture. The dash is by whole
// degrees of the trace: a segment is drawn where its step in the pattern is '1'.
struct Aussehen {
    QRgb farbe;
    const char* strich;
};

Aussehen aussehen(Polarisation p)
{
    switch (p) {
    case Polarisation::Total: return {qRgb(0, 0, 0), "111100"};
    case Polarisation::Vertikal: return {qRgb(128, 0, 128), "1111111000"};
    case Polarisation::Horizontal: return {qRgb(0, 128, 128), "100"};
    case Polarisation::Rechts: return {qRgb(192, 96, 0), "111111000"};
    case Polarisation::Links: return {qRgb(200, 0, 200), "1111100100"};
    }
    return {qRgb(0, 0, 0), "1"};
}

bool gezeigt(const char* strich, int i) { return strich[std::size_t(i) % std::strlen(strich)] == '1'; }

struct Punkt {
    double x, y;
};

Punkt polarPunkt(const PatternStore& s, int grad, float gewinn)
{
    const double r = polar::levelRadius(s.Radius, double(gewinn) - s.MaxGewinn);
    const double a = polar::bogen(grad);
    return {s.MitteX + std::cos(a) * r, s.MitteY - std::sin(a) * r};
}

Punkt kartPunkt(const PatternStore& s, int x0, int i, float gewinn)
{
    double x = x0 + i * kart::pixelProGrad;
    if (i > 180)
        x -= kart::halbeBreite;
    const double y = std::min(double(kart::achseY), kart::nullDbY + (double(s.MaxGewinn) - gewinn) * kart::pixelProDb);
    return {x, y};
}

void polarKurve(Drawing& d, const PatternStore& s, const Sweep& g, const Aussehen& a)
{
    for (int i = 0; i < 360; ++i) {
        if (!gezeigt(a.strich, i))
            continue;
        const Punkt p = polarPunkt(s, i, g[std::size_t(i)]);
        const Punkt q = polarPunkt(s, i + 1, g[std::size_t(i) + 1]);
        d.line(p.x, p.y, q.x, q.y, a.farbe);
    }
}

// Past index 180 the trace goes on from the left edge, as the main trace does.
void kartKurve(Drawing& d, const PatternStore& s, const Sweep& g, int x0, int letzter, const Aussehen& a)
{
    for (int i = 0; i < letzter; ++i) {
        if (i == 180 || !gezeigt(a.strich, i))
            continue;
        const Punkt p = kartPunkt(s, x0, i, g[std::size_t(i)]);
        const Punkt q = kartPunkt(s, x0, i + 1, g[std::size_t(i) + 1]);
        d.line(p.x, p.y, q.x, q.y, a.farbe);
    }
}

void kurven(Drawing& d, const PatternStore& s, const ViewState& v, const FrequencyPattern& f, const Aussehen& a)
{
    const bool h = (v.Horizontal || v.HV) && f.hasH;
    const bool vv = (v.vertikal || v.HV) && f.hasV;
    if (v.polar()) {
        if (h)
            polarKurve(d, s, f.GewinnH, a);
        if (vv)
            polarKurve(d, s, f.GewinnV, a);
    } else if (v.HV) {
        if (h)
            kartKurve(d, s, f.GewinnH, kart::nullGradXH, 180, a);
        if (vv)
            kartKurve(d, s, f.GewinnV, kart::nullGradXH + kart::versatzV, 180, a);
    } else {
        if (h)
            kartKurve(d, s, f.GewinnH, kart::nullGradX, 360, a);
        if (vv)
            kartKurve(d, s, f.GewinnV, kart::nullGradX, 360, a);
    }
}

constexpr int legendeLinks = 4;
constexpr int legendeOben = 34;
constexpr int zeile = 14;
constexpr int probe = 24;  // the sample of the line before the text

}  // namespace

ComponentOverlay::ComponentOverlay(Drawing& drawing) : drawing_(drawing) {}

void ComponentOverlay::draw(const PatternStore& store, const ViewState& view, const std::vector<Weitere>& weitere,
                            Einheit einheit, QStringList& captions)
{
    std::vector<std::pair<Polarisation, float>> eintraege{{store.Komponente, store.MaxGewinn}};
    for (const Weitere& w : weitere) {
        kurven(drawing_, store, view, *w.f, aussehen(w.komponente));
        eintraege.emplace_back(w.komponente, w.f->maxGewinn.value_or(nullGewinn));
    }
    while (legende_.size() < eintraege.size())
        legende_.push_back(new CanvasLabel(drawing_, {}, qRgb(0, 0, 0)));
    for (std::size_t k = 0; k < eintraege.size(); ++k) {
        const int y = legendeOben + int(k) * zeile;
        // The main component's trace is solid, in the colour of the plane shown.
        const Aussehen a = k == 0 ? Aussehen{qbColor(view.vertikal ? 4 : 1), "1"} : aussehen(eintraege[k].first);
        drawing_.setPenWidth(2);
        for (int x = 0; x < probe; x += 3)
            if (gezeigt(a.strich, x / 3))
                drawing_.line(legendeLinks + x, y + 7, legendeLinks + x + 3, y + 7, a.farbe);
        drawing_.setPenWidth(1);
        CanvasLabel* l = legende_[k];
        l->move(legendeLinks + probe + 4, y);
        QString text = GewinnText(eintraege[k].second, einheit, eintraege[k].first).trimmed();
        if (eintraege[k].first == Polarisation::Total)
            text.insert(text.indexOf(QLatin1Char('=')), QCoreApplication::translate("Captions", "gesamt") + QLatin1Char(' '));
        l->setCaption(text);
        l->show();
        if (k > 0)
            captions << l->text();
    }
    for (std::size_t k = eintraege.size(); k < legende_.size(); ++k)
        legende_[k]->hide();
}

void ComponentOverlay::hide()
{
    for (CanvasLabel* l : legende_)
        l->hide();
}
