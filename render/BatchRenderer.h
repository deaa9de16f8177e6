#pragma once

#include "MessageBox.h"
#include "RenderOptions.h"

#include <QImage>
#include <QStringList>

#include <memory>
#include <optional>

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
    };

    // Draws one pattern file; nothing when the window reported an error.
    std::optional<Picture> render(const QString& pfad);
    // The message-box texts since the last call.
    QStringList takeMessages();

    MainCommands& commands();

private:
    RenderOptions options_;
    std::unique_ptr<frmHaupt> window_;
    QStringList messages_;
    MessageHandler previous_;
};
