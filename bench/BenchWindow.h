#pragma once

#include "frmHaupt.h"

#include <QString>

#include <memory>

class MainCommands;
class ScriptedDialogs;

// A main window shown on the offscreen platform with a main and a comparison
// pattern loaded through its own commands, as a user would have it.
class BenchWindow {
public:
    BenchWindow();
    ~BenchWindow();

    MainCommands& commands() { return window_->commands(); }
    // Answers the next file dialog with this path.
    void answer(const QString& pfad);

private:
    std::unique_ptr<frmHaupt> window_;
    ScriptedDialogs* dialogs_;
};

// A fixture file of the test data.
QString benchData(const char* name);
