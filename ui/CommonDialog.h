#pragma once

#include <QString>

#include <memory>

class Printer;
class QWidget;

// Flags of the file dialogs.
constexpr int cdlOFNOverwritePrompt = 2;
constexpr int cdlOFNHideReadOnly = 4;

// What a file or printer dialog is shown with; a property keeps its value
// between dialogs until a caller sets it again.
struct DialogProperties {
    QString DialogTitle;
    QString Filter;       // "description|pattern|description|pattern..."
    int FilterIndex = 0;  // 1 selects the first pair
    int Flags = 0;
    QString InitDir;
    QString FileName;     // the chosen path afterwards; empty after cancel
    bool CancelError = false;
};

// Who actually shows the dialogs: Qt's widgets, or a script in tests.
class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    // Return the chosen path or an empty one; may update FilterIndex.
    virtual QString open(DialogProperties& properties) = 0;
    virtual QString save(DialogProperties& properties) = 0;
    // Return true when the user confirmed; printer is then set up.
    virtual bool printer(DialogProperties& properties, Printer& printer) = 0;
};

// The one dialog object of the main window.
class CommonDialog : public DialogProperties {
public:
    explicit CommonDialog(QWidget* owner = nullptr);
    ~CommonDialog();

    void ShowOpen();
    void ShowSave();
    bool ShowPrinter(Printer& printer);

    // Takes over the back end; null restores Qt's dialogs.
    void setBackend(std::unique_ptr<DialogBackend> backend);
    DialogBackend& backend();

private:
    QWidget* owner_;
    std::unique_ptr<DialogBackend> backend_;
};

// "desc|pat|desc|pat" as name filters for a file dialog, with "*.*" and "*."
// meaning every file.
QStringList nameFiltersOf(const QString& filter);
