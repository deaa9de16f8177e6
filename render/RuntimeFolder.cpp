#include "RuntimeFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

bool isPrivateFolder(const QByteArray& path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
           && (st.st_mode & 0777) == 0700;
}

QByteArray userName()
{
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name)
        return QByteArray(pw->pw_name);
    return QByteArray::number(uint(::geteuid()));
}

}  // namespace

void provideRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray temp = QFile::encodeName(QDir::tempPath());
    QByteArray folder = temp + "/runtime-" + userName();
    ::mkdir(folder.constData(), 0700);
    if (!isPrivateFolder(folder)) {
        folder = temp + "/lobara-runtime-XXXXXX";
        if (!::mkdtemp(folder.data()))
            return;  // Qt says what it misses
    }
    qputenv("XDG_RUNTIME_DIR", folder);
}
