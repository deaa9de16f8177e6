// The "Einheit" menu: the gain caption in dBi or dBd.
#include "frmHaupt.h"

#include "Diagram.h"

#include <QAction>

void frmHaupt::mnudBi_Click()
{
    setMark(mnudBD, false);
    setMark(mnudBi, true);
    diagram_->GewinnSchreiben(Einheit::dBi);
}

void frmHaupt::mnudBD_Click()
{
    setMark(mnudBD, true);
    setMark(mnudBi, false);
    diagram_->GewinnSchreiben(Einheit::dBd);
}
