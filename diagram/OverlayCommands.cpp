// Several designs in one picture, for lobara-render.
#include "DiagramCommands.h"

#include "CanvasLabel.h"
#include "Palette.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString legendText(const QString& pfad, float maximum, Einheit einheit)
{
    return DateinameAusPfad(pfad) + QStringLiteral("  ") + GewinnWert(maximum, einheit);
}

}  // namespace

// The store as the comparison's "Datei öffnen" leaves it, in a copy: the
// main pattern and what the window holds stay as they are.
PatternStore DiagramCommands::overlayStore(const Overlay& o) const
{
    PatternStore s = store_;
    storeRun(s, o.pfad, *o.run, Muster::Vergleich);
    if (!o.run->frequencies.empty() && !lauf_->frequencies.empty()) {
        const int k = frequencyNamed(*o.run, lauf_->frequencies.at(std::size_t(view_.Frequenz)).name);
        storeFrequency(s, cutAsChosen(o.run->frequencies[std::size_t(k < 0 ? 0 : k)]), Muster::Vergleich);
    }
    return s;
}

// The main pattern's row: its H and V colours, as far as the view draws them.
std::vector<LegendEntry> DiagramCommands::mainLegend() const
{
    const bool h = (view_.Horizontal || view_.HV) && store_.HatH;
    const bool v = (view_.vertikal || view_.HV) && store_.HatV;
    LegendEntry entry{{}, legendText(store_.DateiPfad, store_.MaxGewinn, view_.dBi ? Einheit::dBi : Einheit::dBd)};
    if (h)
        entry.samples.push_back({qbColor(1), {}});
    if (v)
        entry.samples.push_back({qbColor(4), {}});
    return {entry};
}

OverlaysShown DiagramCommands::showOverlays(const std::vector<Overlay>& overlays, Bezug bezug)
{
    OverlaysShown shown;
    float hoechster = store_.MaxGewinn;
    for (const Overlay& o : overlays) {
        shown.stores.push_back(overlayStore(o));
        hoechster = std::max(hoechster, shown.stores.back().vglMaxGewinn());
    }
    if (bezug == Bezug::Gemeinsam && hoechster != store_.MaxGewinn) {
        // The main pattern drawn again against the highest maximum; its
        // captions stay those of its own.
        const float eigener = store_.MaxGewinn;
        store_.MaxGewinn = hoechster;
        redrawView(ScaleLabels::Always);
        store_.MaxGewinn = eigener;
        diagram_.DiagrammTexte();
    }
    labels_.LabelDateiVergleich->setCaption(QString());
    labels_.LabelGewinnvergleich->setCaption(QString());

    const Einheit einheit = view_.dBi ? Einheit::dBi : Einheit::dBd;
    std::vector<LegendEntry> entries = mainLegend();
    for (std::size_t k = 0; k < shown.stores.size(); ++k) {
        const PatternStore& s = shown.stores[k];
        const OverlayStyle& style = overlayStyle(int(k));
        const OverlayTrace trace{s.VglWinkelH, s.VglGewinnH, s.VglWinkelV,
                                 s.VglGewinnV, s.VglHatH,    s.VglHatV,
                                 bezug == Bezug::Gemeinsam ? hoechster : s.vglMaxGewinn()};
        if (view_.Kartesisch)
            diagram_.KartUeberlagerung(trace, style);
        else
            diagram_.PolarUeberlagerung(trace, style);
        entries.push_back({{style}, legendText(s.VglPfad, s.vglMaxGewinn(), einheit)});
        shown.captions << QCoreApplication::translate("Captions", " Datei = %1").arg(DateinameAusPfad(s.VglPfad))
                       << GewinnText(s.vglMaxGewinn(), einheit);
    }
    legend_.show(entries);
    return shown;
}
