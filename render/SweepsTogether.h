#pragma once

#include "FileNames.h"
#include "RenderOptions.h"

#include <QTextStream>

// --sweep --together: the frequency responses of the files' runs in one chart
// (or, for .csv, one table with the file in its first column) at -o's file.
// A file that cannot be read is said and left out. The exit code.
int writeSweepsTogether(const RenderOptions& options, const FileNames& files, QTextStream& err);
