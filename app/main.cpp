#include "CommandLine.h"
#include "frmHaupt.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Taken before QApplication removes the options it knows.
    const QString kommandozeile = commandLineText(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lobara"));
    frmHaupt haupt(kommandozeile);
    haupt.show();
    return app.exec();
}
