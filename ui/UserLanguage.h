#pragma once

#include <QString>

// The language of Lobara's texts. German is the source language of every text;
// English is the one translation.
enum class UserLanguage { German, English };

// The variables the C library takes the language of messages from.
struct LanguageEnvironment {
    QString language;    // LANGUAGE: a colon list, "en_GB:de"
    QString lcAll;       // LC_ALL
    QString lcMessages;  // LC_MESSAGES
    QString lang;        // LANG

    static LanguageEnvironment current();
};

// As gettext chooses a catalogue: the messages locale is the first set of
// LC_ALL, LC_MESSAGES and LANG; when it is unset, C or POSIX, texts stay in
// the source language and LANGUAGE is ignored, as glibc ignores it there.
// Otherwise the first entry of LANGUAGE that Lobara has (English or German)
// decides, else the messages locale does. English only for an English choice.
UserLanguage chooseLanguage(const LanguageEnvironment& environment);
