#pragma once

#include "CommonDialog.h"

#include <QList>
#include <QStringList>

// A dialog back end without windows, for tests, fuzzers, benchmarks and the
// renderer: answers the open and save dialogs from a list (an empty answer or
// an empty list is a cancel) and keeps the properties each was shown with.
class ScriptedDialogs : public DialogBackend {
public:
    QStringList answers;
    QList<DialogProperties> opened;
    QList<DialogProperties> saved;
    QList<DialogProperties> printed;
    bool printerAnswer = false;
    QString printerOutput;  // where a confirmed print goes, as PDF

    QString open(DialogProperties& properties) override;
    QString save(DialogProperties& properties) override;
    bool printer(DialogProperties& properties, Printer& printer) override;

private:
    QString next();
};

// Installs a scripted back end on a dialog object, which owns it.
ScriptedDialogs& scriptDialogs(CommonDialog& dialog);
