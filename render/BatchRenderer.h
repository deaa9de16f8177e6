#pragma once

#include "MessageBox.h"
#include "RenderOptions.h"

#include <QImage>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

class MainCommands;
class frmHaupt;

// One main window, never shown, that draws file after file through its
// commands: open, the view, the unit, the comparison and the user label.
// Message boxes are collected instead of shown.
class BatchRenderer {
public:
    explicit BatchRenderer(const RenderOptions& options);
    ~BatchRenderer();

    struct Picture {
        QImage image;        // the canvas with its labels, as the window shows it
        QStringList captions; // file, gain, beamwidth H and V [, comparison file and gain]
        QString frequency;    // of the picture: "14.150 MHz", "2", or empty for a NEC81 file
        int frequencies = 0;  // in the file
        std::string csv;      // the sweeps drawn, as a spreadsheet reads them
    };

    // Draws one pattern file at its frequency k, or at the one nearest to mhz;
    // nothing when the window reported an error.
    std::optional<Picture> render(const QString& pfad, int k = 0, std::optional<double> mhz = {});
    // The message-box texts since the last call.
    QStringList takeMessages();

    MainCommands& commands();

private:
    RenderOptions options_;
    std::unique_ptr<frmHaupt> window_;
    QStringList messages_;
    MessageHandler previous_;
};
