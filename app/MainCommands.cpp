#include "MainCommands.h"

#include "CanvasLabel.h"
#include "PolarGeometry.h"
#include "frmBeschriftung.h"

MainCommands::MainCommands(const CommandControls& controls)
    : controls_(controls), diagram_(controls.PicDiagramm, controls.labels, store_, view_)
{
}

MainCommands::~MainCommands()
{
    // It has no owner, but must not outlive the label it edits.
    if (beschriftung_)
        beschriftung_->deleteLater();
}

void MainCommands::Form_Load(const QString& kommandozeile)
{
    if (view_.Polar_z)
        store_.Radius = polar::radiusZentriert;
    if (view_.Polar_v)
        store_.Radius = polar::radiusVersetzt;
    store_.Speichenwinkel = 0;
    store_.Bodenflag = 0;
    const DiagramLabels& l = labels();
    for (CanvasLabel* c : {l.LabelM3, l.LabelM10, l.LabelM16, l.LabelM25})
        c->hide();
    for (CanvasLabel* c : l.LabelWI)
        c->hide();
    for (CanvasLabel* c : l.LabelDB)
        c->hide();
    for (CanvasLabel* c : l.LabelWI2)
        c->hide();
    l.Label_Beschriftung->hide();
    l.Label_Beschriftung->setCaption(QStringLiteral(">> kelvor <<"));
    StartdateiLaden(kommandozeile);
}
