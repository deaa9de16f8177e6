#include "frmHaupt.h"

#include "MainCommands.h"
#include "StatusBar.h"
#include "WindowIcon.h"
#include "ShippedFonts.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>

frmHaupt::frmHaupt(const QString& kommandozeile, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      cdlAllgemein(this)
{
    setObjectName(QStringLiteral("frmHaupt"));
    setFont(windowFont());

    createControls();
    createActions();
    createMenus();
    commands_ = std::make_unique<MainCommands>(
        CommandControls{*PicDiagramm, labels, *StatusBar1, *Label_MaxWi, cdlAllgemein, *this});
    connectActions();
    commands_->setStateShown([this] { showState(); });
    resize(centralWidget()->width(), menuBar()->sizeHint().height() + centralWidget()->height()
                                         + StatusBar1->height());
    setWindowTitle(tr(" LOBARA32  Beta-Version 01.08 (kelvor)"));
    commands_->Form_Load(kommandozeile);
    showState();
}

frmHaupt::~frmHaupt() = default;

// The menus show what the commands left: each check mark and enabled item.
void frmHaupt::showState()
{
    const ViewState& v = commands_->view();
    const struct {
        QAction* item;
        bool on;
    } marks[] = {{mnuPolar_z, v.Polar_z},       {mnuPolar_v, v.Polar_v},   {mnuKartesisch, v.Kartesisch},
                 {mnuHorizontal, v.Horizontal}, {mnuvertikal, v.vertikal}, {mnuHV, v.HV},
                 {mnudBi, v.dBi},               {mnudBD, v.dBD},           {mnuSichtbar, v.Sichtbar},
                 {mnuUnsichtbar, v.Unsichtbar}};
    for (const auto& m : marks)
        m.item->setChecked(m.on);
    for (int k = 0; k < mnuSkalen.size(); ++k)
        mnuSkalen[k]->setChecked(showsScale(k));
    mnuMathematisch->setChecked(v.Winkel.peilung == Peilung::Mathematisch);
    mnuKompass->setChecked(v.Winkel.peilung == Peilung::Kompass);
    mnuNordenY->setChecked(v.Winkel.norden == NorthAxis::Y);
    mnuNordenX->setChecked(v.Winkel.norden == NorthAxis::X);
    mnuDateiVergleichen->setEnabled(v.DateiVergleichenEnabled);
    mnuVergleichen->setEnabled(v.VergleichenEnabled);
    mnuvergleichloeschen->setEnabled(v.vergleichloeschenEnabled);
    const bool raster = commands_->hasGridCuts();
    for (QAction* a : {mnuSchnitte, mnuSchnitteMaximum, mnuRingHoeher, mnuRingTiefer, mnuEbeneWeiter, mnuEbeneZurueck})
        a->setEnabled(raster);
    for (std::size_t k = 0; k < mnuKomponenten.size(); ++k) {
        mnuKomponenten[k]->setChecked(v.Komponente == Polarisation(k));
        mnuKomponenten[k]->setEnabled(k == 0 || v.KomponentenEnabled);
    }
    showFrequencies();
}

// One checkable item per frequency, made anew for each file; a file of one
// frequency shows no such menu.
void frmHaupt::showFrequencies()
{
    const ViewState& v = commands_->view();
    if (v.Frequenzen != shownFrequencies) {
        qDeleteAll(mnuFrequenzen);
        mnuFrequenzen.clear();
        for (int k = 0; k < v.Frequenzen.size(); ++k) {
            auto* a = mnuFrequenz->addAction(v.Frequenzen[k]);
            a->setObjectName(QStringLiteral("mnuFrequenz_%1").arg(k));
            a->setCheckable(true);
            connect(a, &QAction::triggered, this, [this, k] {
                commands_->mnuFrequenz_Click(k);
                showState();
            });
            mnuFrequenzen << a;
        }
        shownFrequencies = v.Frequenzen;
    }
    mnuFrequenz->menuAction()->setVisible(v.Frequenzen.size() > 1);
    mnuFrequenzgang->setEnabled(v.Frequenzen.size() > 1);
    for (int k = 0; k < mnuFrequenzen.size(); ++k)
        mnuFrequenzen[k]->setChecked(k == v.Frequenz);
}

void frmHaupt::showEvent(QShowEvent* event)
{
    // Here rather than at construction: lobara-render's window is never shown
    // and needs no icon. The native window exists, but is not mapped yet.
    if (!iconSet_) {
        setWindowIcon(lobaraWindowIcon());
        iconSet_ = true;
    }
    StatusBar1->startClock();
    QMainWindow::showEvent(event);
}

void frmHaupt::closeEvent(QCloseEvent* event)
{
    commands_->closeLabelWindow();
    commands_->closeResponseWindow();
    QMainWindow::closeEvent(event);
    QApplication::quit();
}
