#pragma once

#include "FileNames.h"
#include "RenderOptions.h"

#include <QTextStream>

// Exit codes of lobara-render.
constexpr int renderedAll = 0;
constexpr int renderFailed = 1;
constexpr int usageError = 2;

// Draws and saves the files, those of the command line and of its list, as the
// options say; a caption line per picture goes to out, every error to err.
// Returns one of the exit codes above.
int renderFiles(const RenderOptions& options, const FileNames& files, QTextStream& out, QTextStream& err);
