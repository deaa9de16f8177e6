#pragma once

#include "DiagramCommands.h"
#include "DiagramLabels.h"
#include "PatternRun.h"
#include "PatternStore.h"
#include "ViewChoice.h"
#include "ViewState.h"

#include <QPointer>
#include <QString>

#include <functional>

class Canvas;
class CommonDialog;
class QLabel;
class QWidget;
class StatusBar;
class frmBeschriftung;
class frmFrequenzgang;

// The controls the commands draw on and write to; the window owns them.
struct CommandControls {
    Canvas& PicDiagramm;
    DiagramLabels labels;
    StatusBar& StatusBar1;
    QLabel& Label_MaxWi;
    CommonDialog& cdlAllgemein;
    QWidget& owner;  // of the help and about windows
};

// Every command of the main window. What they draw, and the Pattern store,
// the view state and the diagram they share, are DiagramCommands'; these add
// the dialogs, the status bar and the small windows. The window runs them from
// its menus and shows view() afterwards; benchmarks, fuzzers and tests call
// them by name.
//
// A new command: a member here with its body in the file of its menu; any
// state it changes or the menus show goes into ViewState; what it draws goes
// into DiagramCommands (ViewDrawing.cpp holds which routines draw a view);
// frmHaupt gives it an item (createActions, createMenus, connectActions) and
// shows its state in showState().
class MainCommands {
public:
    explicit MainCommands(const CommandControls& controls);
    ~MainCommands();

    PatternStore& store() { return store_; }
    const ViewState& view() const { return view_; }
    ViewState& view() { return view_; }  // for a view set up without its command
    Diagram& diagram() { return picture_.diagram(); }
    Canvas& canvas() const { return controls_.PicDiagramm; }
    const DiagramLabels& labels() const { return controls_.labels; }
    StatusBar& statusBar() const { return controls_.StatusBar1; }
    CommonDialog& dialog() const { return controls_.cdlAllgemein; }

    // Start-up: hides the scale labels and opens the file the command line names.
    void Form_Load(const QString& kommandozeile);

    // "Datei": the dialog commands, and opening a path without a dialog.
    void mnuDateiOeffnen_Click();
    bool openMain(const QString& pfad);
    void mnuDateiSpeichern_Click();
    void nmuDrucken_Click();
    void mnuEnde_Click();

    // "Mode" and "Ebene".
    void mnuPolar_z_Click();
    void mnuPolar_v_Click();
    void mnuKartesisch_Click();
    void mnuHorizontal_Click();
    void mnuvertikal_Click();
    void mnuHV_Click();
    // "Mode" → "Skala" and "Winkel".
    void mnuSkala_Click(const LevelScale& skala);
    void mnuWinkel_Click(Peilung peilung);
    void mnuNorden_Click(NorthAxis norden);
    // The plane command, then the mode command, so the mode's scale labels show.
    void selectView(ViewMode mode, ViewPlane plane);

    // "Vergleichen".
    void mnuDateiVergleichen_Click();
    bool openComparison(const QString& pfad);
    void mnuVergleichen_Click();
    void mnuvergleichloeschen_Click();

    // "Einheit".
    void mnudBi_Click();
    // The component drawn, read anew from the main and the comparison file.
    void selectPolarisation(Polarisation p);
    void mnudBD_Click();

    // "Frequenz": show frequency k of the main file (and the comparison at the
    // same frequency), or step to the next or previous one (Page Down, Page Up).
    void mnuFrequenz_Click(int k);
    void nextFrequency();
    void previousFrequency();
    const PatternRun& run() const { return picture_.run(); }
    // "Frequenzgang…": the chart of the main file over its frequencies, in a
    // window that follows the file and frequency shown; a click on it chooses
    // the frequency. Without a run of two frequencies or more it does nothing.
    void mnuFrequenzgang_Click();
    // The Frequenzgang window's "Messung laden…" and "Speichern als Touchstone…".
    void loadMeasurement();
    void saveTouchstone();
    frmFrequenzgang* responseWindow() const;
    void closeResponseWindow();
    // What the window runs after a command it started itself, to show its state.
    void setStateShown(std::function<void()> shown) { stateShown_ = std::move(shown); }

    // "Ebene": where the cuts of a 3-D table lie. "Schnitte wählen…" asks for
    // the H cut's elevation and the V cut's azimuth (the nearest ring and plane
    // are taken); Ctrl+Up and Ctrl+Down step the ring, Ctrl+Right and
    // Ctrl+Left turn the plane; "Schnitte durch das Maximum" goes back. A
    // choice holds for every frequency until a new file is opened. Without a
    // 3-D table they do nothing.
    void mnuSchnitte_Click();
    void mnuSchnitteMaximum_Click();
    void ringUp();
    void ringDown();
    void planeOn();
    void planeBack();
    bool hasGridCuts() const;

    // "Extras" and "?".
    void mnuBeschiftung_Click();
    void mnuSichtbar_Click();
    void mnuUnsichtbar_Click();
    void mnuHilfe_Click();
    void mnuAutor_Click();
    void closeLabelWindow();

    void PicDiagramm_MouseMove(float x, float y);

private:
    void StartdateiLaden(const QString& kommandozeile);
    bool loadAndDraw(const QString& pfad);
    void showFrequency();
    void showResponse();
    // A file of single directions without a cut: said so, and the Frequenzgang
    // window with its frequency response offered. False for any other file.
    bool offerResponse(const QString& pfad);
    void openResponseWindow();
    void raiseResponseWindow();
    void showPointCount(int punkte);
    void chooseCuts(const CutChoice& choice);
    void stepRing(int step);
    void turnPlane(int step);

    CommandControls controls_;
    DiagramCommands picture_;
    PatternStore& store_;
    ViewState& view_;
    QPointer<frmBeschriftung> beschriftung_;
    QPointer<frmFrequenzgang> frequenzgang_;
    std::function<void()> stateShown_;
};
