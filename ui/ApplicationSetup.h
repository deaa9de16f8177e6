#pragma once

#include "UserLanguage.h"

#include <QString>

// What Lobara's programs set before their QApplication exists.
void configureApplication();

// After it: the shipped font becomes every widget's font, so the layout holds
// whatever the desktop's font settings are.
void useShippedFont();

// After it: Lobara's texts in the user's language (chooseLanguage), English
// from the catalogue built into the program. A catalogue that is missing or
// broken leaves the texts German, without a word. Returns the language the
// texts are now in.
UserLanguage useUserLanguage(const LanguageEnvironment& environment = LanguageEnvironment::current());

// After it: Qt's own texts (file and print dialogs, buttons) in the language of
// Lobara's: English is Qt's source language, German comes from Qt's catalogue.
void useQtTexts(UserLanguage language);

// Installs the catalogue in file; false, and nothing changed, when it does not load.
bool installCatalogue(const QString& file);

// Lobara's English catalogue, built into both programs.
inline constexpr char englishCatalogue[] = ":/i18n/lobara_en.qm";

// After it: Qt's own texts in German, as all of Lobara's source texts are.
// False when Qt's German catalogue is not installed.
bool useQtGermanTexts();
