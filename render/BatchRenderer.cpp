#include "BatchRenderer.h"

#include "CanvasLabel.h"
#include "ShippedFonts.h"
#include "SweepsCsv.h"

BatchRenderer::BatchRenderer(const RenderOptions& options, std::shared_ptr<const PatternRun> comparison)
    : options_(options), comparison_(std::move(comparison)), drawing_(&labelOwner_, windowFont()),
      commands_(drawing_, makeDiagramLabels(drawing_)), overlay_(drawing_)
{
    // As the window starts, before it opens a file.
    commands_.restoreStartState();
    commands_.selectUnit(options_.unit == RenderOptions::Unit::dBi ? Einheit::dBi : Einheit::dBd);
    if (options_.label) {
        commands_.labels().Label_Beschriftung->setCaption(*options_.label);
        commands_.showUserLabel(true);
    }
}

namespace {

// The main pattern and, when one is laid over it, the comparison.
std::string storeCsv(const PatternStore& s, bool comparison)
{
    const auto held = [](bool has, const Sweep& g) { return has ? &g : nullptr; };
    std::vector<CsvColumn> columns{{QStringLiteral("H dBi"), held(s.HatH, s.GewinnH)},
                                   {QStringLiteral("V dBi"), held(s.HatV, s.GewinnV)}};
    if (comparison) {
        columns.push_back({QStringLiteral("Vergleich H dBi"), held(s.VglHatH, s.VglGewinnH)});
        columns.push_back({QStringLiteral("Vergleich V dBi"), held(s.VglHatV, s.VglGewinnV)});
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
    if (comparison_)
        c.showComparison(options_.compare, comparison_);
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
    if (comparison_)
        p.captions << l.LabelDateiVergleich->text() << l.LabelGewinnvergleich->text();
    p.captions += legende;
    p.csv = storeCsv(c.store(), bool(comparison_));
    return p;
}
