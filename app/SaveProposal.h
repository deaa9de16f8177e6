#pragma once

#include <QString>

// The name the save dialog proposes: the main pattern's name with ".plt", in
// its folder; empty when that is the main or the comparison file itself, so
// that Enter never replaces a file the user opened.
QString saveProposal(const QString& mainPath, const QString& comparisonPath);
