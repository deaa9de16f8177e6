/*
 * Turns the locale variables into German or English. The environment is read in one place and
 * handed over as plain strings, so the choice itself depends on nothing but its argument.
 */
#include "UserLanguage.h"

#include <QStringList>
#include <QtGlobal>

namespace {

// "en_GB.UTF-8@euro" -> "en"
QString languageCode(const QString& locale)
{
    qsizetype end = 0;
    while (end < locale.size() && locale[end] != QLatin1Char('_') && locale[end] != QLatin1Char('.')
           && locale[end] != QLatin1Char('@'))
        ++end;
    return locale.left(end).toLower();
}

bool isSourceLocale(const QString& locale)
{
    // The code is cut at the dot and lowercased, so "C.UTF-8" counts here like plain "C".
    return locale.isEmpty() || locale == QLatin1String("POSIX") || languageCode(locale) == QLatin1String("c");
}

}  // namespace

LanguageEnvironment LanguageEnvironment::current()
{
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
            qEnvironmentVariable("LANG")};
}

UserLanguage chooseLanguage(const LanguageEnvironment& environment)
{
    QString messages = environment.lcAll;
    // A variable set to an empty string counts as unset and falls through to the next.
    if (messages.isEmpty())
        messages = environment.lcMessages;
    if (messages.isEmpty())
        messages = environment.lang;
    if (isSourceLocale(messages))
        return UserLanguage::German;
    // Other languages are skipped: under LANG=fr_FR, "fr:en_GB:de" gives English.
    for (const QString& entry : environment.language.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString code = languageCode(entry);
        if (code == QLatin1String("en"))
            return UserLanguage::English;
        if (code == QLatin1String("de"))
            return UserLanguage::German;
    }
    return languageCode(messages) == QLatin1String("en") ? UserLanguage::English : UserLanguage::German;
}
