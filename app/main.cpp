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
    if (usageTextFor(kommandozeile)) {
        // No display needed: the texts come in the user's language all the same.
        QCoreApplication texts(argc, argv);
        useUserLanguage();
        std::fputs(usageTextFor(kommandozeile)->toLocal8Bit().constData(), stdout);
        return 0;
    }
    configureApplication();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lobara"));
    QGuiApplication::setDesktopFileName(QStringLiteral("lobara"));
    QApplication::setStyle(new LeanStyle);
    useShippedFont();
    useQtTexts(useUserLanguage());
    frmHaupt haupt(kommandozeile);
    haupt.show();
    return app.exec();
}
