#pragma once

#include "CommonDialog.h"
#include "frmHaupt.h"

#include <QString>

#include <memory>

// A main window shown on the offscreen platform with a main and a comparison
// pattern loaded through its own commands, as a user would have it.
class BenchWindow {
public:
    BenchWindow();
    ~BenchWindow();

    frmHaupt& window() { return *window_; }
    // Answers the next file dialog with this path.
    void answer(const QString& pfad);

private:
    class Dialogs;
    Dialogs* dialogs_;
    std::unique_ptr<frmHaupt> window_;
};

// A fixture file of the test data.
QString benchData(const char* name);
