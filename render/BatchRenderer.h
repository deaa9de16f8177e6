#pragma once

#include "DiagramCommands.h"
#include "Drawing.h"
#include "RenderOptions.h"

#include <QImage>
#include <QObject>
#include <QStringList>

#include <optional>
#include <string>

// Draws file after file as the window's canvas shows them, on a drawing of its
// own and with no window: open, the view, the unit, the comparison and the
// user label. What the window would say in a message box is collected.
class BatchRenderer {
public:
    explicit BatchRenderer(const RenderOptions& options);

    struct Picture {
        QImage image;        // the canvas with its labels, as the window shows it
        QStringList captions; // file, gain, beamwidth H and V [, comparison file and gain]
        QString frequency;    // of the picture: "14.150 MHz", "2", or empty for a NEC81 file
        int frequencies = 0;  // in the file
        std::string csv;      // the sweeps drawn, as a spreadsheet reads them
    };

    // Draws one pattern file at its frequency k, or at the one nearest to mhz;
    // nothing when the file could not be used.
    std::optional<Picture> render(const QString& pfad, int k = 0, std::optional<double> mhz = {});
    // The message-box texts since the last call.
    QStringList takeMessages();

    DiagramCommands& commands() { return commands_; }

private:
    bool used(LoadError fehler, const QString& pfad);

    RenderOptions options_;
    QObject labelOwner_;
    Drawing drawing_;
    DiagramCommands commands_;
    QStringList messages_;
};
