#include "CommandLine.h"

#include "FileNameBytes.h"

#include <QStringList>

QString commandLineText(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << nameFromBytes(argv[i]);  // a name that is no UTF-8 still opens
    return args.join(QLatin1Char(' '));
}

QString startPath(const QString& commandLine) { return commandLine.mid(2); }
