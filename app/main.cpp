#include "ApplicationSetup.h"
#include "LeanStyle.h"
#include "CommandLine.h"
#include "UsageText.h"
#include "frmHaupt.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Taken before QApplication removes the options it knows.
    const QString kommandozeile = commandLineText(argc, argv);
    if (const std::optional<QString> usage = usageTextFor(kommandozeile)) {
        std::fputs(usage->toLocal8Bit().constData(), stdout);
        return 0;
    }
    configureApplication();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lobara"));
    QGuiApplication::setDesktopFileName(QStringLiteral("lobara"));
    QApplication::setStyle(new LeanStyle);
    useShippedFont();
    useQtGermanTexts();
    frmHaupt haupt(kommandozeile);
    haupt.show();
    return app.exec();
}
