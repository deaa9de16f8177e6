#pragma once

#include "CommonDialog.h"
#include "MessageBox.h"

#include <QStringList>

#include <memory>

// Answers the open and save dialogs from a list, records what each was shown with.
class ScriptedDialogs : public DialogBackend {
public:
    QStringList answers;
    QList<DialogProperties> shown;
    bool printerAnswer = false;

    QString open(DialogProperties& p) override { return next(p); }
    QString save(DialogProperties& p) override { return next(p); }
    bool printer(DialogProperties& p, QPrinter&) override
    {
        shown << p;
        return printerAnswer;
    }

private:
    QString next(const DialogProperties& p)
    {
        shown << p;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

// Installs a scripted back end on a dialog object and keeps a handle to it.
inline ScriptedDialogs& scriptDialogs(CommonDialog& dialog)
{
    auto owned = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs& ref = *owned;
    dialog.setBackend(std::move(owned));
    return ref;
}

// Collects message box texts for as long as it lives.
class MessageRecorder {
public:
    QStringList texts;
    MessageRecorder() { previous_ = setMessageHandler([this](const QString& t) { texts << t; }); }
    ~MessageRecorder() { setMessageHandler(previous_); }

private:
    MessageHandler previous_;
};

inline QString testData(const QString& name) { return QStringLiteral(LOBARA_TEST_DATA "/") + name; }
