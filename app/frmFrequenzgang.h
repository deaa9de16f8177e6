#pragma once

#include "ChosenSource.h"
#include "OnePort.h"
#include "PatternRun.h"
#include "FrequencyResponse.h"

#include <QWidget>

#include <optional>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class ResponseView;

// The frequency response of the main file: SWR with the 2:1 line, R and X,
// gain and F/B over frequency, or the Smith chart, the frequency shown in the
// main window marked, a measurement laid over it when loaded. A click on the
// chart chooses the frequency nearest to it; the status bar reads the
// frequency under the mouse and its values, and the band figures.
class frmFrequenzgang : public QWidget {
    Q_OBJECT
public:
    // A window of its own, closed and deleted with the owner.
    explicit frmFrequenzgang(QWidget* owner);

    // The run of the file at pfad, frequency k shown, the SWR against z0.
    void showRun(const PatternRun& run, const QString& pfad, int k, double z0);
    void markFrequency(int k);
    // A run whose frequencies hold single directions and no cut: the main
    // window shows none of it, the chart every frequency, none marked.
    void showDirectionsOnly(const PatternRun& run, const QString& pfad, double z0);
    // Lays the measurement read from pfad over the run, until another is loaded.
    void setMeasured(const OnePort& port, const QString& pfad);
    // The run as a Touchstone file, and the name it is proposed under.
    std::string touchstone() const;
    QString touchstoneName() const;

    QMenuBar* menuBar = nullptr;
    QMenu* mnuQuelle = nullptr;  // a run of several sources: which one the chart is of
    QAction* mnuMessungLaden = nullptr;
    QAction* mnuTouchstoneSpeichern = nullptr;
    QAction* mnuKurven = nullptr;
    QAction* mnuSmith = nullptr;
    ResponseView* PicFrequenzgang = nullptr;
    QStatusBar* StatusFrequenzgang = nullptr;
    QLabel* LabelWerte = nullptr;  // the readout in the status bar
    QLabel* LabelBand = nullptr;   // resonance, SWR minimum, 2:1 bands

signals:
    void frequencyChosen(int k);
    void measuredRequested();
    void touchstoneRequested();

private:
    void createMenus();
    void showFile(const PatternRun& run, const QString& pfad, double z0, bool directionsOnly, std::optional<int> k);
    void fillSourceMenu();
    void showSource();
    void showCharts();
    void describe();

    PatternRun run_;
    bool directionsOnly_ = false;
    std::optional<SourceId> source_;  // none: the first
    std::vector<ResponsePoint> points_;       // the frequencies with a pattern, as the main window has them
    std::vector<ResponsePoint> sweepPoints_;  // with those of an impedance alone, for Touchstone
    QString pfad_;
    QString name_;
    double z0_ = 50;
    std::optional<OnePort> measured_;
    QString measuredName_;
};
