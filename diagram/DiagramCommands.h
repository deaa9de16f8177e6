#pragma once

#include "CaptionTexts.h"
#include "ChosenCuts.h"
#include "Diagram.h"
#include "DiagramLabels.h"
#include "Legend.h"
#include "PatternFile.h"
#include "PatternRun.h"
#include "PatternStore.h"
#include "ViewChoice.h"
#include "ViewState.h"

#include <QString>

#include <memory>
#include <vector>

class Drawing;

// A design laid over the main pattern with others: the run read from pfad.
struct Overlay {
    QString pfad;
    std::shared_ptr<const PatternRun> run;
};

// What the designs' traces are drawn against: each its own maximum, or the
// highest of all, which shows how their gains compare.
enum class Bezug { Eigen, Gemeinsam };

// The designs as drawn: for each its captions (file, gain) and the store that
// held it, its sweeps as the comparison's.
struct OverlaysShown {
    QStringList captions;
    std::vector<PatternStore> stores;
};

// What the canvas shows and the state behind it, with no window: the Pattern
// store, every frequency of the main and of the comparison file, the view
// state and the diagram. The window's commands draw through it, and so does
// lobara-render, which has no window. Which routines draw each view is in
// ViewDrawing.cpp.
class DiagramCommands {
public:
    DiagramCommands(Drawing& drawing, const DiagramLabels& labels);

    PatternStore& store() { return store_; }
    const PatternStore& store() const { return store_; }
    ViewState& view() { return view_; }
    const ViewState& view() const { return view_; }
    Diagram& diagram() { return diagram_; }
    Drawing& drawing() const { return drawing_; }
    const DiagramLabels& labels() const { return labels_; }
    const PatternRun& run() const { return *lauf_; }
    // The main file's frequencies with their cuts where they are chosen, as
    // each is shown (the run itself while nothing is chosen).
    std::shared_ptr<const PatternRun> runAsChosen() const;

    // The state at start-up: radius, spoke angle and ground flag, the scale
    // labels and the user label hidden.
    void restoreStartState();

    // Reads the main pattern, at its first frequency, and draws it in the
    // current view; a file that cannot be used changes nothing.
    LoadError openMain(const QString& pfad);
    // A run read before from pfad, shown as opening the file shows it: a
    // batch reads a file once for all its pictures and a comparison once for
    // all files. The run is shared, never changed.
    void showMain(const QString& pfad, std::shared_ptr<const PatternRun> run);
    // Reads the comparison, at the main pattern's frequency when it holds it,
    // and draws it over what is there; a file that cannot be used keeps the
    // comparison read before, path included.
    LoadError openComparison(const QString& pfad);
    // Where the last file that could not be opened was refused, when its reader named a line.
    const std::optional<ReadProblem>& readProblem() const { return problem_; }
    void showComparison(const QString& pfad, std::shared_ptr<const PatternRun> run);
    // Several designs over the main pattern, lobara-render's overlays: each at
    // the main pattern's frequency in a style of its own, with a legend of file
    // names and maximum gains in place of the comparison's captions. The window
    // keeps its one comparison.
    OverlaysShown showOverlays(const std::vector<Overlay>& overlays, Bezug bezug);
    const Legend& legend() const { return legend_; }
    // "vergleichen": the comparison completed and drawn again over what is there.
    void completeComparison();
    // "Vergleich löschen": the comparison's captions and traces go.
    void clearComparison();

    // "Mode" and "Ebene".
    void selectPolarMode(bool versetzt);
    void selectCartesian();
    void selectPlane(ViewPlane plane);
    void selectMode(ViewMode mode);
    // The plane first, then the mode, so the mode's scale labels show.
    void selectView(ViewMode mode, ViewPlane plane);

    // Frequency k of the main file, with the comparison at the same frequency;
    // false, and nothing changed, when the file has no frequency k.
    bool selectFrequency(int k);
    // Where the cuts of 3-D tables lie: chosen, they stay so for every frequency
    // and the comparison; empty, they go through each frequency's maximum. A
    // newly opened main file starts with them through the maximum.
    void chooseCuts(const CutChoice& choice);
    const CutChoice& cutChoice() const { return cutChoice_; }
    // The frequency shown, with its cuts where they are drawn.
    const FrequencyPattern& shownFrequency() const { return shown_; }
    void selectUnit(Einheit einheit);
    // The level scale and how the H cut's angles are counted: the view drawn
    // again as a mode command draws it; both stay for the next file.
    void selectScale(const LevelScale& skala);
    void selectBearing(Peilung peilung);
    // Which model axis points north, for the compass bearings; stays as well.
    void selectNorth(NorthAxis norden);
    // Reads the main file and the comparison again for that component, at the
    // frequency and cuts shown; on an error nothing changes.
    LoadError selectPolarisation(Polarisation p);
    void showUserLabel(bool shown);

private:
    // Which commands place the scale labels on the grid they draw.
    enum class ScaleLabels { Always, OnPolarGrid, OnCartesianGrid };

    void redrawView(ScaleLabels scales);
    void drawComparison();
    void runLoaded();
    void comparisonAtMainFrequency();
    FrequencyPattern cutAsChosen(const FrequencyPattern& f) const;
    PatternStore overlayStore(const Overlay& o) const;
    std::vector<LegendEntry> mainLegend() const;
    LoadError readRun(const QString& pfad, PatternRun& run, Muster muster, Polarisation p) const;

    Drawing& drawing_;
    DiagramLabels labels_;
    PatternStore store_;
    std::shared_ptr<const PatternRun> lauf_;     // every frequency of the main file
    std::shared_ptr<const PatternRun> vglLauf_;  // and of the comparison file
    ViewState view_;
    CutChoice cutChoice_;
    FrequencyPattern shown_;  // the main file's frequency as the store holds it
    std::optional<ReadProblem> problem_;
    Diagram diagram_;
    Legend legend_;
};
