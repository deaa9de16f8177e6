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

bool installCatalogue(const QString& file)
{
    auto* catalogue = new QTranslator(QCoreApplication::instance());
    if (!catalogue->load(file) || !QCoreApplication::installTranslator(catalogue)) {
        delete catalogue;
        return false;
    }
    return true;
}

bool useQtGermanTexts()
{
    return installCatalogue(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm"));
}

UserLanguage useUserLanguage(const LanguageEnvironment& environment)
{
    if (chooseLanguage(environment) == UserLanguage::English
        && installCatalogue(QString::fromLatin1(englishCatalogue)))
        return UserLanguage::English;
    return UserLanguage::German;
}

void useQtTexts(UserLanguage language)
{
    if (language == UserLanguage::German)
        useQtGermanTexts();
}
