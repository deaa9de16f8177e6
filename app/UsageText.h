#pragma once

#include <QString>

#include <optional>

// What "lobara --help" and "lobara --version" print; nothing for any other
// command line, which names the file to open at start as it always has.
std::optional<QString> usageTextFor(const QString& commandLine);
