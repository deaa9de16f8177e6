#pragma once

#include "CommonDialog.h"

#include <QList>
#include <QStringList>

#include <memory>

// A dialog back end that answers from a list (an empty answer is a cancel)
// and keeps the properties each dialog was shown with.
class DialogScript : public DialogBackend {
public:
    QStringList answers;
    QList<DialogProperties> opened;
    QList<DialogProperties> saved;

    QString open(DialogProperties& p) override
    {
        opened << p;
        return next();
    }
    QString save(DialogProperties& p) override
    {
        saved << p;
        return next();
    }
    bool printer(DialogProperties&, QPrinter&) override { return false; }

    // Installs a script on the dialog and returns it; the dialog owns it.
    static DialogScript* on(CommonDialog& dialog)
    {
        auto script = std::make_unique<DialogScript>();
        DialogScript* raw = script.get();
        dialog.setBackend(std::move(script));
        return raw;
    }

private:
    QString next() { return answers.isEmpty() ? QString() : answers.takeFirst(); }
};
