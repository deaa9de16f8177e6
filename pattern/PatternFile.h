#pragma once

#include "PatternStore.h"

#include <QString>

enum class LoadError { None, NotFound, Unreadable, NoPattern };

// Open, read and complete the main or comparison pattern of a file. On any
// error the store is left exactly as it was.
LoadError hauptmusterLaden(PatternStore& store, const QString& pfad);
LoadError vergleichsmusterLaden(PatternStore& store, const QString& pfad);

// The German message for a load error, naming the file.
QString ladefehlerText(LoadError error, const QString& pfad);
