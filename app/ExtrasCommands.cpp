// The small commands: print, end, the user label, help and about.
#include "MainCommands.h"

#include "Canvas.h"
#include "CanvasLabel.h"
#include "CommonDialog.h"
#include "MessageBox.h"
#include "Printer.h"
#include "frmAutor.h"
#include "frmBeschriftung.h"
#include "frmHilfe.h"

#include <QApplication>

void MainCommands::nmuDrucken_Click()
{
    // Made here, not with the window: setting up a printer takes time.
    QString why;
    const std::unique_ptr<Printer> printer = loadPrinter(why);
    if (!printer) {
        MsgBox(why);
        return;
    }
    // Its own title, not the one the last file dialog left.
    dialog().DialogTitle = QCoreApplication::translate("MainCommands", "Diagramm drucken");
    if (!dialog().ShowPrinter(*printer))
        return;
    if (!printer->print(canvas().snapshot()))
        MsgBox(QCoreApplication::translate("MainCommands", "Das Diagramm konnte nicht gedruckt werden."));
}

void MainCommands::mnuEnde_Click()
{
    QApplication::closeAllWindows();
    QApplication::quit();
}

void MainCommands::mnuBeschiftung_Click()
{
    if (!beschriftung_)
        beschriftung_ = new frmBeschriftung(*labels().Label_Beschriftung);
    beschriftung_->show();
    beschriftung_->raise();
    beschriftung_->activateWindow();
}

void MainCommands::closeLabelWindow()
{
    if (beschriftung_)
        beschriftung_->close();
}

void MainCommands::mnuSichtbar_Click() { picture_.showUserLabel(true); }

void MainCommands::mnuUnsichtbar_Click() { picture_.showUserLabel(false); }

void MainCommands::mnuHilfe_Click()
{
    frmHilfe hilfe(&controls_.owner);
    hilfe.exec();
}

void MainCommands::mnuAutor_Click()
{
    frmAutor autor(&controls_.owner);
    autor.exec();
}
