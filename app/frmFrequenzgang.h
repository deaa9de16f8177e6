#pragma once

#include "PatternRun.h"

#include <QWidget>

class QLabel;
class QStatusBar;
class ResponseView;

// The frequency response of the main file: SWR with the 2:1 line, R and X,
// gain and F/B over frequency, the frequency shown in the main window marked.
// A click on the chart chooses the frequency nearest to it; the status bar
// reads the frequency under the mouse and its values.
class frmFrequenzgang : public QWidget {
    Q_OBJECT
public:
    // A window of its own, closed and deleted with the owner.
    explicit frmFrequenzgang(QWidget* owner);

    // The run of the file at pfad, frequency k shown, the SWR against z0.
    void showRun(const PatternRun& run, const QString& pfad, int k, double z0);
    void markFrequency(int k);

    ResponseView* PicFrequenzgang = nullptr;
    QStatusBar* StatusFrequenzgang = nullptr;
    QLabel* LabelWerte = nullptr;  // the readout in the status bar

signals:
    void frequencyChosen(int k);

private:
    void describe();
};
