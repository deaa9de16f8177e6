#include "BatchRenderer.h"

#include "Canvas.h"
#include "CanvasLabel.h"
#include "CommonDialog.h"
#include "frmHaupt.h"

#include <QAction>

class BatchRenderer::Dialogs : public DialogBackend {
public:
    QString next;
    QString open(DialogProperties&) override { return std::exchange(next, QString()); }
    QString save(DialogProperties&) override { return {}; }
    bool printer(DialogProperties&, QPrinter&) override { return false; }
};

namespace {

QAction* modeItem(frmHaupt& w, RenderOptions::Mode mode)
{
    switch (mode) {
    case RenderOptions::Mode::PolarOffset: return w.mnuPolar_v;
    case RenderOptions::Mode::Cartesian: return w.mnuKartesisch;
    case RenderOptions::Mode::PolarCentred: break;
    }
    return w.mnuPolar_z;
}

QAction* planeItem(frmHaupt& w, RenderOptions::Plane plane)
{
    switch (plane) {
    case RenderOptions::Plane::V: return w.mnuvertikal;
    case RenderOptions::Plane::HV: return w.mnuHV;
    case RenderOptions::Plane::H: break;
    }
    return w.mnuHorizontal;
}

}  // namespace

BatchRenderer::BatchRenderer(const RenderOptions& options)
    : options_(options), window_(std::make_unique<frmHaupt>())
{
    previous_ = setMessageHandler([this](const QString& text) { messages_ << text; });
    auto dialogs = std::make_unique<Dialogs>();
    dialogs_ = dialogs.get();
    window_->cdlAllgemein.setBackend(std::move(dialogs));

    (options_.unit == RenderOptions::Unit::dBi ? window_->mnudBi : window_->mnudBD)->trigger();
    if (options_.label) {
        window_->labels.Label_Beschriftung->setCaption(*options_.label);
        window_->mnuSichtbar->trigger();
    }
}

BatchRenderer::~BatchRenderer() { setMessageHandler(previous_); }

QStringList BatchRenderer::takeMessages() { return std::exchange(messages_, {}); }

std::optional<BatchRenderer::Picture> BatchRenderer::render(const QString& pfad)
{
    frmHaupt& w = *window_;
    const DiagramLabels& l = w.labels;
    // A pattern without beamwidths leaves these as they were; a window that
    // opened only this file would show them empty.
    l.Label_3DB_H->setCaption({});
    l.Label_3dB_V->setCaption({});

    const qsizetype before = messages_.size();
    dialogs_->next = pfad;
    w.mnuDateiÖffnen->trigger();
    if (messages_.size() > before)
        return std::nullopt;
    // The plane first: the mode command then draws it with its own scale labels.
    planeItem(w, options_.plane)->trigger();
    modeItem(w, options_.mode)->trigger();
    if (!options_.compare.isEmpty()) {
        dialogs_->next = options_.compare;
        w.mnuDateiVergleichen->trigger();
        if (messages_.size() > before)
            return std::nullopt;
    }

    Picture p{w.PicDiagramm->snapshot(), {}};
    for (const CanvasLabel* c : {l.LabelDatei, l.LabelGewinn, l.Label_3DB_H, l.Label_3dB_V})
        p.captions << c->text();
    if (!options_.compare.isEmpty())
        p.captions << l.LabelDateiVergleich->text() << l.LabelGewinnvergleich->text();
    return p;
}
