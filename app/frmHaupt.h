#pragma once

#include "CommonDialog.h"
#include "DiagramLabels.h"

#include <QList>
#include <QMainWindow>
#include <QStringList>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class Canvas;
class MainCommands;
class StatusBar;

// The main window: the canvas with its labels, the status bar and the menus.
// Its menu items run the commands; after each one the menus show the view
// state the commands left.
class frmHaupt : public QMainWindow {
    Q_OBJECT
public:
    explicit frmHaupt(const QString& kommandozeile = {}, QWidget* parent = nullptr);
    ~frmHaupt() override;

    MainCommands& commands() { return *commands_; }
    const MainCommands& commands() const { return *commands_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createLabels();
    void createActions();
    void createMenus();
    void connectActions();
    void showState();
    void showFrequencies();
    void createScaleMenus();
    bool showsScale(int k) const;

    StatusBar* StatusBar1 = nullptr;
    CommonDialog cdlAllgemein;
    Canvas* PicDiagramm = nullptr;
    QLabel* Label_MaxWi = nullptr;
    DiagramLabels labels;

    QMenu* mnuDatei = nullptr;
    QAction* mnuDateiOeffnen = nullptr;
    QAction* mnuDateiSpeichern = nullptr;
    QAction* nmuDrucken = nullptr;
    QAction* mnuEnde = nullptr;
    QMenu* mnuMode = nullptr;
    QAction* mnuPolar_z = nullptr;
    QAction* mnuPolar_v = nullptr;
    QAction* mnuKartesisch = nullptr;
    QMenu* mnuSkala = nullptr;
    QList<QAction*> mnuSkalen;  // one item per scale, its scale in scaleOf
    QMenu* mnuWinkel = nullptr;
    QAction* mnuMathematisch = nullptr;
    QAction* mnuKompass = nullptr;
    QAction* mnuNordenY = nullptr;  // which model axis points north
    QAction* mnuNordenX = nullptr;
    QMenu* mnuEbene = nullptr;
    QAction* mnuHorizontal = nullptr;
    QAction* mnuvertikal = nullptr;
    QAction* mnuHV = nullptr;
    QMenu* mnuDvergleich = nullptr;
    QAction* mnuDateiVergleichen = nullptr;
    QAction* mnuVergleichen = nullptr;
    QAction* mnuvergleichloeschen = nullptr;
    QMenu* mnuEinheit = nullptr;
    QAction* mnudBi = nullptr;
    QAction* mnudBD = nullptr;
    // Total, vertical, horizontal, RHCP, LHCP, in the order of Polarisation.
    std::array<QAction*, 5> mnuKomponenten{};
    QMenu* mnuFrequenz = nullptr;
    QAction* mnuFrequenzgang = nullptr;  // greyed for a file of one frequency
    QList<QAction*> mnuFrequenzen;       // one item per frequency of the main file
    QStringList shownFrequencies;        // what those items were made for
    QAction* mnuNaechsteFrequenz = nullptr;  // Page Down
    QAction* mnuVorigeFrequenz = nullptr;    // Page Up
    QMenu* mnuExtras = nullptr;
    QAction* mnuSchnitte = nullptr;         // greyed without a 3-D table
    QAction* mnuSchnitteMaximum = nullptr;
    QAction* mnuRingHoeher = nullptr;       // Ctrl+Up
    QAction* mnuRingTiefer = nullptr;       // Ctrl+Down
    QAction* mnuEbeneWeiter = nullptr;      // Ctrl+Right
    QAction* mnuEbeneZurueck = nullptr;     // Ctrl+Left

    QAction* mnuBeschiftung = nullptr;
    QAction* mnuSichtbar = nullptr;
    QAction* mnuUnsichtbar = nullptr;
    QMenu* mnuFrageZ = nullptr;
    QAction* mnuHilfe = nullptr;
    QAction* mnuAutor = nullptr;

    std::unique_ptr<MainCommands> commands_;
    bool iconSet_ = false;
};
