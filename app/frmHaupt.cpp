#include "frmHaupt.h"

#include "Canvas.h"
#include "CanvasLabel.h"
#include "Diagram.h"
#include "PolarGeometry.h"
#include "StatusBar.h"
#include "Twips.h"
#include "WindowIcon.h"
#include "WindowText.h"

#include <QAction>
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
    connectActions();
    diagram_ = std::make_unique<Diagram>(*PicDiagramm, labels, store_, [this](Mark m) { return mark(m); });
    resize(centralWidget()->width(), menuBar()->sizeHint().height() + centralWidget()->height()
                                         + StatusBar1->height());
    Form_Load(kommandozeile);
}

frmHaupt::~frmHaupt() = default;

std::int16_t frmHaupt::mark(Mark m) const
{
    const QAction* item = nullptr;
    switch (m) {
    case Mark::Polar_z: item = mnuPolar_z; break;
    case Mark::Polar_v: item = mnuPolar_v; break;
    case Mark::Kartesisch: item = mnuKartesisch; break;
    case Mark::Horizontal: item = mnuHorizontal; break;
    case Mark::vertikal: item = mnuvertikal; break;
    case Mark::HV: item = mnuHV; break;
    case Mark::dBi: item = mnudBi; break;
    case Mark::dBD: item = mnudBD; break;
    }
    return item->isChecked() ? markSet : 0;
}

void frmHaupt::setMark(QAction* item, bool on) { item->setChecked(on); }

void frmHaupt::Form_Load(const QString& kommandozeile)
{
    setWindowTitle(QStringLiteral(" LOBARA32  Beta-Version 01.08 (kelvor)"));
    if (mark(Mark::Polar_z) == markSet)
        store_.Radius = polar::radiusZentriert;
    if (mark(Mark::Polar_v) == markSet)
        store_.Radius = polar::radiusVersetzt;
    store_.Speichenwinkel = 0;
    store_.Bodenflag = 0;
    for (CanvasLabel* l : {labels.LabelM3, labels.LabelM10, labels.LabelM16, labels.LabelM25})
        l->hide();
    for (CanvasLabel* l : labels.LabelWI)
        l->hide();
    for (CanvasLabel* l : labels.LabelDB)
        l->hide();
    for (CanvasLabel* l : labels.LabelWI2)
        l->hide();
    labels.Label_Beschriftung->hide();
    labels.Label_Beschriftung->setCaption(QStringLiteral(">> kelvor <<"));
    StartdateiLaden(kommandozeile);
}

void frmHaupt::showEvent(QShowEvent* event)
{
    StatusBar1->startClock();
    QMainWindow::showEvent(event);
}
