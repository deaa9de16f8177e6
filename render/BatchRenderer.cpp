#include "BatchRenderer.h"

#include "CanvasLabel.h"
#include "DeckNote.h"
#include "ShippedFonts.h"
#include "SweepsCsv.h"

#include <utility>

BatchRenderer::BatchRenderer(const RenderOptions& options)
    : options_(options), drawing_(&labelOwner_, windowFont()), commands_(drawing_, makeDiagramLabels(drawing_))
{
    // As the window starts, before it opens a file.
    commands_.reset();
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

QStringList BatchRenderer::takeMessages() { return std::exchange(messages_, {}); }

// What the window would say of a file it cannot use, collected.
bool BatchRenderer::used(LoadError fehler, const QString& pfad)
{
    if (fehler == LoadError::None)
        return true;
    messages_ << loadErrorText(fehler, pfad);
    return false;
}

std::optional<BatchRenderer::Picture> BatchRenderer::render(const QString& pfad, int k, std::optional<double> mhz)
{
    DiagramCommands& c = commands_;
    const DiagramLabels& l = c.labels();

    if (!used(c.openMain(pfad), pfad))
        return std::nullopt;
    const PatternRun& run = c.run();
    if (const QString note = deckNote(pfad, run); !note.isEmpty())
        messages_ << note;
    if (mhz)
        k = nearestFrequency(run, *mhz);
    if (k != 0)
        c.selectFrequency(k);
    c.selectView(options_.mode, options_.plane);
    if (!options_.compare.isEmpty() && !used(c.openComparison(options_.compare), options_.compare))
        return std::nullopt;

    Picture p{drawing_.snapshot(), {}, run.frequencies.at(std::size_t(c.view().Frequenz)).name,
              int(run.frequencies.size()), {}};
    for (const CanvasLabel* label : {l.LabelDatei, l.LabelGewinn, l.Label_3DB_H, l.Label_3dB_V})
        p.captions << label->text();
    if (!options_.compare.isEmpty())
        p.captions << l.LabelDateiVergleich->text() << l.LabelGewinnvergleich->text();
    p.csv = storeCsv(c.store(), !options_.compare.isEmpty());
    return p;
}
