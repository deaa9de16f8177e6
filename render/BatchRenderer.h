#pragma once

#include "ComponentOverlay.h"
#include "DiagramCommands.h"
#include "Drawing.h"
#include "RenderOptions.h"

#include <QImage>
#include <QObject>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

// A file read for one more polarisation component.
struct ComponentRun {
    Polarisation komponente;
    std::shared_ptr<const PatternRun> run;
};

// Draws file after file as the window's canvas shows them, on a drawing of its
// own and with no window: open, the view, the unit, the comparison and the
// user label. Each thread of a batch has one.
class BatchRenderer {
public:
    // The comparisons' runs are read once for every picture; none without
    // --compare. One is drawn as the window draws its comparison, several
    // (or one against the highest maximum) each in a style of its own with a legend.
    // vectors: each picture as shapes too, for PDF and SVG.
    BatchRenderer(const RenderOptions& options, std::vector<Overlay> comparisons, bool vectors = false);

    struct Picture {
        QImage image;        // the canvas with its labels, as the window shows it
        QStringList captions; // file, gain, beamwidth H and V [, each comparison's file and gain]
        QString frequency;    // of the picture: "14.150 MHz", "2", or empty for a NEC81 file
        std::string csv;      // the sweeps drawn, as a spreadsheet reads them
        VectorPicture vectors{Drawing::width, Drawing::height};  // the same, as shapes and labels, if asked for
    };

    // Draws frequency k of the run read from pfad, as the window shows the
    // file opened and then set to that frequency.
    // Further components of the file (its runs read for them) are laid over it with a legend.
    Picture render(const QString& pfad, const std::shared_ptr<const PatternRun>& run, int k,
                   const std::vector<ComponentRun>& weitere = {});

    DiagramCommands& commands() { return commands_; }

private:
    RenderOptions options_;
    std::vector<Overlay> comparisons_;
    QObject labelOwner_;
    Drawing drawing_;
    DiagramCommands commands_;
    ComponentOverlay overlay_;
};
