// The small commands: print, end, the user label, help and about.
#include "frmHaupt.h"

#include <QApplication>
#include <QCloseEvent>

void frmHaupt::nmuDrucken_Click() {}

void frmHaupt::mnuEnde_Click() { QApplication::quit(); }

void frmHaupt::mnuBeschiftung_Click() {}
void frmHaupt::mnuSichtbar_Click() {}
void frmHaupt::mnuUnsichtbar_Click() {}
void frmHaupt::mnuHilfe_Click() {}
void frmHaupt::mnuAutor_Click() {}

void frmHaupt::closeEvent(QCloseEvent* event) { QMainWindow::closeEvent(event); }
