#pragma once

#include "CommonDialog.h"
#include "DiagramLabels.h"
#include "PatternStore.h"
#include "ViewMarks.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class Canvas;
class CanvasLabel;
class Diagram;
class StatusBar;
class frmBeschriftung;

// The main window: the Pattern store, the canvas with its labels, the menus
// whose check marks are the current view, and every command.
class frmHaupt : public QMainWindow {
    Q_OBJECT
public:
    explicit frmHaupt(const QString& kommandozeile = {}, QWidget* parent = nullptr);
    ~frmHaupt() override;

    PatternStore& store() { return store_; }
    std::int16_t mark(Mark m) const;

    // Controls.
    StatusBar* StatusBar1 = nullptr;
    CommonDialog cdlAllgemein;
    Canvas* PicDiagramm = nullptr;
    QLabel* Label_MaxWi = nullptr;
    DiagramLabels labels;

    // Menus and their items.
    QMenu* mnuDatei = nullptr;
    QAction* mnuDateiÖffnen = nullptr;
    QAction* mnuDateiSpeichern = nullptr;
    QAction* nmuDrucken = nullptr;
    QAction* mnuEnde = nullptr;
    QMenu* mnuMode = nullptr;
    QAction* mnuPolar_z = nullptr;
    QAction* mnuPolar_v = nullptr;
    QAction* mnuKartesisch = nullptr;
    QMenu* mnuEbene = nullptr;
    QAction* mnuHorizontal = nullptr;
    QAction* mnuvertikal = nullptr;
    QAction* mnuHV = nullptr;
    QMenu* mnuDvergleich = nullptr;
    QAction* mnuDateiVergleichen = nullptr;
    QAction* mnuVergleichen = nullptr;
    QAction* mnuvergleichlöschen = nullptr;
    QMenu* mnuEinheit = nullptr;
    QAction* mnudBi = nullptr;
    QAction* mnudBD = nullptr;
    QMenu* mnuExtras = nullptr;
    QAction* mnuBeschiftung = nullptr;
    QAction* mnuSichtbar = nullptr;
    QAction* mnuUnsichtbar = nullptr;
    QMenu* mnuFrageZ = nullptr;
    QAction* mnuHilfe = nullptr;
    QAction* mnuAutor = nullptr;

    Diagram& diagram() { return *diagram_; }

    // Commands, as the menus run them.
    void mnuDateiÖffnen_Click();
    void mnuDateiSpeichern_Click();
    void nmuDrucken_Click();
    void mnuEnde_Click();
    void mnuPolar_z_Click();
    void mnuPolar_v_Click();
    void mnuKartesisch_Click();
    void mnuHorizontal_Click();
    void mnuvertikal_Click();
    void mnuHV_Click();
    void mnuDateiVergleichen_Click();
    void mnuVergleichen_Click();
    void mnuvergleichlöschen_Click();
    void mnudBi_Click();
    void mnudBD_Click();
    void mnuBeschiftung_Click();
    void mnuSichtbar_Click();
    void mnuUnsichtbar_Click();
    void mnuHilfe_Click();
    void mnuAutor_Click();
    void PicDiagramm_MouseMove(float x, float y);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createLabels();
    void createActions();
    void createMenus();
    void connectActions();

    void Form_Load(const QString& kommandozeile);
    void StartdateiLaden(const QString& kommandozeile);
    bool ladenUndZeichnen(const QString& pfad);
    static void setMark(QAction* item, bool on);

    // Drawing sequences the view commands share.
    bool polarModus() const;
    void polarGitter();
    void kartEineEbene(const QString& ebene);
    void kartZweiEbenen();
    void polarModusWaehlen(QAction* gewaehlt, float radius, void (Diagram::*skala)());
    void eineEbeneWaehlen(QAction* gewaehlt, const QString& ebene);

    PatternStore store_;
    std::unique_ptr<Diagram> diagram_;
    QPointer<frmBeschriftung> beschriftung_;
};
