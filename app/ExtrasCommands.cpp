// The small commands: print, end, the user label, help and about.
#include "frmHaupt.h"

#include "Canvas.h"
#include "CanvasLabel.h"
#include "DiagramPrint.h"
#include "MessageBox.h"
#include "frmAutor.h"
#include "frmBeschriftung.h"
#include "frmHilfe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPrinter>

void frmHaupt::nmuDrucken_Click()
{
    // Made here, not with the window: setting up a printer takes time.
    QPrinter printer;
    if (!cdlAllgemein.ShowPrinter(printer))
        return;
    if (!printDiagram(printer, PicDiagramm->snapshot()))
        MsgBox(QStringLiteral("Das Diagramm konnte nicht gedruckt werden."));
}

void frmHaupt::mnuEnde_Click()
{
    QApplication::closeAllWindows();
    QApplication::quit();
}

void frmHaupt::mnuBeschiftung_Click()
{
    if (!beschriftung_) {
        beschriftung_ = new frmBeschriftung(*labels.Label_Beschriftung);
        // It has no owner, but must not outlive the label it edits.
        connect(this, &QObject::destroyed, beschriftung_, &QObject::deleteLater);
    }
    beschriftung_->show();
    beschriftung_->raise();
    beschriftung_->activateWindow();
}

void frmHaupt::mnuSichtbar_Click()
{
    labels.Label_Beschriftung->show();
    setMark(mnuSichtbar, true);
    setMark(mnuUnsichtbar, false);
}

void frmHaupt::mnuUnsichtbar_Click()
{
    labels.Label_Beschriftung->hide();
    setMark(mnuUnsichtbar, true);
    setMark(mnuSichtbar, false);
}

void frmHaupt::mnuHilfe_Click()
{
    frmHilfe hilfe(this);
    hilfe.exec();
}

void frmHaupt::mnuAutor_Click()
{
    frmAutor autor(this);
    autor.exec();
}

void frmHaupt::closeEvent(QCloseEvent* event)
{
    if (beschriftung_)
        beschriftung_->close();
    QMainWindow::closeEvent(event);
    QApplication::quit();
}
