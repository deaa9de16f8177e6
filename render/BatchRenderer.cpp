#include "BatchRenderer.h"

#include "Canvas.h"
#include "CanvasLabel.h"
#include "MainCommands.h"
#include "ScriptedDialogs.h"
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

BatchRenderer::~BatchRenderer() { setMessageHandler(previous_); }

MainCommands& BatchRenderer::commands() { return window_->commands(); }

QStringList BatchRenderer::takeMessages() { return std::exchange(messages_, {}); }

std::optional<BatchRenderer::Picture> BatchRenderer::render(const QString& pfad)
{
    MainCommands& c = commands();
    const DiagramLabels& l = c.labels();
    // A pattern without beamwidths leaves these as they were; a window that
    // opened only this file would show them empty.
    l.Label_3DB_H->setCaption({});
    l.Label_3dB_V->setCaption({});

    if (!c.openMain(pfad))
        return std::nullopt;
    c.selectView(options_.mode, options_.plane);
    if (!options_.compare.isEmpty() && !c.openComparison(options_.compare))
        return std::nullopt;

    Picture p{c.canvas().snapshot(), {}};
    for (const CanvasLabel* label : {l.LabelDatei, l.LabelGewinn, l.Label_3DB_H, l.Label_3dB_V})
        p.captions << label->text();
    if (!options_.compare.isEmpty())
        p.captions << l.LabelDateiVergleich->text() << l.LabelGewinnvergleich->text();
    return p;
}
