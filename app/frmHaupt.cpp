#include "frmHaupt.h"

#include "MainCommands.h"
#include "StatusBar.h"
#include "WindowIcon.h"
#include "WindowText.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>

frmHaupt::frmHaupt(const QString& kommandozeile, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      cdlAllgemein(this)
{
    setObjectName(QStringLiteral("frmHaupt"));
    setWindowIcon(lobaraWindowIcon());
    setFont(windowFont());

    createControls();
    createActions();
    createMenus();
    commands_ = std::make_unique<MainCommands>(
        CommandControls{*PicDiagramm, labels, *StatusBar1, *Label_MaxWi, cdlAllgemein, *this});
    connectActions();
    resize(centralWidget()->width(), menuBar()->sizeHint().height() + centralWidget()->height()
                                         + StatusBar1->height());
    setWindowTitle(QStringLiteral(" LOBARA32  Beta-Version 01.08 (kelvor)"));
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
    mnuDateiVergleichen->setEnabled(v.DateiVergleichenEnabled);
    mnuVergleichen->setEnabled(v.VergleichenEnabled);
    mnuvergleichloeschen->setEnabled(v.vergleichloeschenEnabled);
}

void frmHaupt::showEvent(QShowEvent* event)
{
    StatusBar1->startClock();
    QMainWindow::showEvent(event);
}

void frmHaupt::closeEvent(QCloseEvent* event)
{
    commands_->closeLabelWindow();
    QMainWindow::closeEvent(event);
    QApplication::quit();
}
