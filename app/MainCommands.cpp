#include "MainCommands.h"

#include "Canvas.h"
#include "frmBeschriftung.h"

MainCommands::MainCommands(const CommandControls& controls)
    : controls_(controls), picture_(controls.PicDiagramm.drawing(), controls.labels), store_(picture_.store()),
      view_(picture_.view())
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
    picture_.restoreStartState();
    StartdateiLaden(kommandozeile);
}
