#include "RuntimeFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

bool isPrivate(const struct stat& st)
{
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 0777) == 0700;
}

// The fallback in the shared temp folder: no link followed there.
bool isPrivateFolder(const QByteArray& path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && isPrivate(st);
}

// What Qt takes without a warning: a folder of the user's own that only the
// user may enter, reached through links as Qt reaches it.
bool isUsableRuntimeFolder(const QByteArray& path)
{
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && isPrivate(st);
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
    if (isUsableRuntimeFolder(qgetenv("XDG_RUNTIME_DIR")))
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
