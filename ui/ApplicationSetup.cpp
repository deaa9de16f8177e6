#include "ApplicationSetup.h"

#include "LeanFontConfig.h"
#include "ShippedFonts.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

void configureApplication()
{
    useLeanFontConfig();
    // Whole-number scale factors only, so that every canvas pixel stays a
    // square of screen pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // The desktop's theme plugin (GTK's on GNOME) costs tens of milliseconds
    // and megabytes at start and gives Lobara nothing: it sets its own fonts
    // and colours and uses Qt's own dialogs. A theme the user names in
    // QT_QPA_PLATFORMTHEME is loaded all the same.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME"))
        QGuiApplication::setDesktopSettingsAware(false);
}

void useShippedFont() { QGuiApplication::setFont(windowFont()); }

bool useQtGermanTexts()
{
    // Lobara speaks German on every desktop, so the user's locale plays no part.
    auto* qtbase = new QTranslator(QCoreApplication::instance());
    if (!qtbase->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtbase;
        return false;
    }
    return QCoreApplication::installTranslator(qtbase);
}
