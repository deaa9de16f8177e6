#pragma once

#include "MessageBox.h"
#include "RenderOptions.h"

#include <QImage>
#include <QStringList>

#include <memory>
#include <optional>

class frmHaupt;

// One main window, never shown, that draws file after file through its own
// commands: the open command answered by a script, the mode, plane and unit
// items, the comparison command and the user label. Message boxes are
// collected instead of shown.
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

    frmHaupt& window() { return *window_; }

private:
    class Dialogs;

    RenderOptions options_;
    std::unique_ptr<frmHaupt> window_;
    Dialogs* dialogs_ = nullptr;
    QStringList messages_;
    MessageHandler previous_;
};
