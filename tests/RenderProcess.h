#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// lobara-render run as a user runs it: its exit code (-1 when it crashed or
// did not end within 30 s), standard output, and standard error trimmed.
struct RenderRun {
    int exitCode = -1;
    QString out;
    QString err;
};

inline RenderRun runRender(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral(LOBARA_RENDER), arguments);
    if (!p.waitForFinished(30000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError()).trimmed()};
}
