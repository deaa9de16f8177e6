#include "BatchRenderer.h"

#include "CanvasLabel.h"
#include "ShippedFonts.h"
#include "SweepsCsv.h"

BatchRenderer::BatchRenderer(const RenderOptions& options, std::vector<Overlay> comparisons, bool vectors)
    : options_(options), comparisons_(std::move(comparisons)), drawing_(&labelOwner_, windowFont()),
      commands_(drawing_, makeDiagramLabels(drawing_)), overlay_(drawing_)
{
    drawing_.keepShapes(vectors);
    // As the window starts, before it opens a file.
    commands_.restoreStartState();
    commands_.view().Skala = options_.scale;
    commands_.view().Winkel = {options_.bearing, options_.north};
    commands_.selectUnit(options_.unit == RenderOptions::Unit::dBi ? Einheit::dBi : Einheit::dBd);
    if (options_.label) {
        commands_.labels().Label_Beschriftung->setCaption(*options_.label);
        commands_.showUserLabel(true);
    }
}

namespace {

const auto held = [](bool has, const Sweep& g) { return has ? &g : nullptr; };

std::vector<CsvColumn> mainColumns(const PatternStore& s)
{
    return {{QStringLiteral("H dBi"), held(s.HatH, s.GewinnH)}, {QStringLiteral("V dBi"), held(s.HatV, s.GewinnV)}};
}

// The main pattern and, when one is laid over it, the comparison.
std::string storeCsv(const PatternStore& s, bool comparison)
{
    std::vector<CsvColumn> columns = mainColumns(s);
    if (comparison) {
        columns.push_back({QStringLiteral("Vergleich H dBi"), held(s.VglHatH, s.VglGewinnH)});
        columns.push_back({QStringLiteral("Vergleich V dBi"), held(s.VglHatV, s.VglGewinnV)});
    }
    return sweepsCsv(columns);
}

// The main pattern and each design laid over it, numbered as given.
std::string overlaysCsv(const PatternStore& s, const std::vector<PatternStore>& overlays)
{
    std::vector<CsvColumn> columns = mainColumns(s);
    for (std::size_t k = 0; k < overlays.size(); ++k) {
        const PatternStore& o = overlays[k];
        const QString n = QString::number(k + 1);
        columns.push_back({QStringLiteral("Vergleich %1 H dBi").arg(n), held(o.VglHatH, o.VglGewinnH)});
        columns.push_back({QStringLiteral("Vergleich %1 V dBi").arg(n), held(o.VglHatV, o.VglGewinnV)});
    }
    return sweepsCsv(columns);
}

}  // namespace

BatchRenderer::Picture BatchRenderer::render(const QString& pfad, const std::shared_ptr<const PatternRun>& run, int k,
                                             const std::vector<ComponentRun>& weitere)
{
    DiagramCommands& c = commands_;
    const DiagramLabels& l = c.labels();

    c.showMain(pfad, run);
    if (k != 0)
        c.selectFrequency(k);
    c.selectView(options_.mode, options_.plane);
    // One comparison against its own maximum as the window lays it over.
    const bool asWindow = comparisons_.size() == 1 && options_.normalise == RenderOptions::Normalise::Own;
    if (asWindow)
        c.showComparison(comparisons_.front().pfad, comparisons_.front().run);
    OverlaysShown overlays;
    if (!asWindow && !comparisons_.empty())
        overlays = c.showOverlays(comparisons_, options_.normalise == RenderOptions::Normalise::Common
                                                    ? Bezug::Gemeinsam
                                                    : Bezug::Eigen);
    QStringList legende;
    if (weitere.empty()) {
        overlay_.hide();
    } else {
        const QString& name = run->frequencies.at(std::size_t(c.view().Frequenz)).name;
        std::vector<ComponentOverlay::Weitere> w;
        for (const ComponentRun& r : weitere)
            if (const int j = frequencyNamed(*r.run, name); j >= 0)
                w.push_back({r.komponente, &r.run->frequencies[std::size_t(j)]});
        overlay_.draw(c.store(), c.view(), w, options_.unit == RenderOptions::Unit::dBi ? Einheit::dBi : Einheit::dBd,
                      legende);
    }

    Picture p{drawing_.snapshot(), {}, run->frequencies.at(std::size_t(c.view().Frequenz)).name, {}};
    for (const CanvasLabel* label : {l.LabelDatei, l.LabelGewinn, l.Label_3DB_H, l.Label_3dB_V})
        p.captions << label->text();
    if (asWindow)
        p.captions << l.LabelDateiVergleich->text() << l.LabelGewinnvergleich->text();
    p.captions << overlays.captions;
    p.captions += legende;
    p.csv = asWindow || comparisons_.empty() ? storeCsv(c.store(), asWindow) : overlaysCsv(c.store(), overlays.stores);
    if (drawing_.keepsShapes())
        p.vectors = drawing_.vectors();
    return p;
}
