#pragma once

#include <QString>

// The command-line text as the program has always seen it: the arguments after
// the program name, joined by blanks. Their bytes are kept (nameFromBytes),
// so a file name in another encoding than UTF-8 opens.
QString commandLineText(int argc, char** argv);

// The path to open at start-up: the text from its third character on. The first
// two characters (an option letter such as "-f") are dropped, whatever they are.
QString startPath(const QString& commandLine);
