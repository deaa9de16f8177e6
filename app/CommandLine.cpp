#include "CommandLine.h"

#include <QStringList>

QString commandLineText(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args.join(QLatin1Char(' '));
}

QString startPath(const QString& commandLine) { return commandLine.mid(2); }
