#include "BatchRenderer.h"

#include "Canvas.h"
#include "CanvasLabel.h"
#include "MainCommands.h"
#include "ScriptedDialogs.h"
#include "SweepsCsv.h"
#include "frmHaupt.h"

BatchRenderer::BatchRenderer(const RenderOptions& options)
    : options_(options), window_(std::make_unique<frmHaupt>())
{
    previous_ = setMessageHandler([this](const QString& text) { messages_ << text; });
    // No command here shows a dialog; should one, it is cancelled, never shown.
    scriptDialogs(commands().dialog());

    MainCommands& c = commands();
    if (options_.unit == RenderOptions::Unit::dBi)
        c.mnudBi_Click();
    else
        c.mnudBD_Click();
    if (options_.label) {
        c.labels().Label_Beschriftung->setCaption(*options_.label);
        c.mnuSichtbar_Click();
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

BatchRenderer::~BatchRenderer() { setMessageHandler(previous_); }

MainCommands& BatchRenderer::commands() { return window_->commands(); }

QStringList BatchRenderer::takeMessages() { return std::exchange(messages_, {}); }

std::optional<BatchRenderer::Picture> BatchRenderer::render(const QString& pfad, int k, std::optional<double> mhz)
{
    MainCommands& c = commands();
    const DiagramLabels& l = c.labels();

    if (!c.openMain(pfad))
        return std::nullopt;
    const PatternRun& run = c.run();
    if (mhz)
        k = nextFrequency(run, *mhz);
    if (k != 0)
        c.mnuFrequenz_Click(k);
    c.selectView(options_.mode, options_.plane);
    if (!options_.compare.isEmpty() && !c.openComparison(options_.compare))
        return std::nullopt;

    Picture p{c.canvas().snapshot(), {}, run.frequencies.at(std::size_t(c.view().Frequenz)).name,
              int(run.frequencies.size()), {}};
    for (const CanvasLabel* label : {l.LabelDatei, l.LabelGewinn, l.Label_3DB_H, l.Label_3dB_V})
        p.captions << label->text();
    if (!options_.compare.isEmpty())
        p.captions << l.LabelDateiVergleich->text() << l.LabelGewinnvergleich->text();
    p.csv = storeCsv(c.store(), !options_.compare.isEmpty());
    return p;
}
