/*
 * Replaces a file by writing the new bytes aside, syncing them and only then giving them the name.
 * replaceFile resolves links, refuses what is not a regular file and clears an old leftover. It
 * then tries saveUnnamed, and falls back to saveNamed only when that reports NoUnnamedFile. Both
 * take the path, leftover name and mode from one Target.
 */
#include "AtomicReplace.h"

#include "FileNameBytes.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a symbolic link points to is the one written, as editors do.
QByteArray resolved(const QByteArray& path)
{
    char real[PATH_MAX];
    // realpath fails for a file that does not exist yet; the path is then used as given.
    return ::realpath(path.constData(), real) ? QByteArray(real) : path;
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray leftoverOf(const QByteArray& path)
{
    static const QByteArray suffix(".lobara-save");
    const qsizetype slash = path.lastIndexOf('/');
    // A name at the length limit still gets a leftover name that fits.
    const QByteArray base = path.mid(slash + 1).left(NAME_MAX - 1 - suffix.size());
    // "a/b.txt" gives "a/.b.txt.lobara-save": in the same folder, since rename cannot cross file
    // systems.
    return path.left(slash + 1) + '.' + base + suffix;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        // A signal before any byte was written is no failure; a short write goes on from where it
        // stopped.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        left -= n;
    }
    // Synced before the caller links or renames, so the name never points to bytes still on their
    // way to disk.
    return ::fsync(fd) == 0;
}

struct Target {
    QByteArray path;
    QByteArray leftover;
    bool exists = false;
    // For a new file, the umask still takes its bits off this.
    mode_t mode = 0666;
};

enum class Outcome { Saved, Failed, NoUnnamedFile };

Outcome saveUnnamed(const Target& t, const QByteArray& bytes)
{
    const int fd = ::open(folderOf(t.path).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, t.mode);
    // These errors mean that the kernel or file system has no O_TMPFILE; others, such as a full
    // disk, would not be cured by a named file.
    if (fd < 0)
        return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? Outcome::NoUnnamedFile
                                                                            : Outcome::Failed;
    // open applies the umask, so the mode of an existing file has to be set again.
    const bool written = (!t.exists || ::fchmod(fd, t.mode) == 0) && writeAll(fd, bytes);
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    auto linkAs = [&](const QByteArray& as) {
        return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, as.constData(), AT_SYMLINK_FOLLOW) == 0;
    };
    Outcome outcome = Outcome::Failed;
    if (!written)
        ;
    else if (!t.exists && linkAs(t.path))
        outcome = Outcome::Saved;
    else if (linkAs(t.leftover))
        outcome = ::rename(t.leftover.constData(), t.path.constData()) == 0 ? Outcome::Saved : Outcome::Failed;
    else if (errno == ENOENT)  // no /proc to link through
        outcome = Outcome::NoUnnamedFile;
    ::close(fd);
    return outcome;
}

bool saveNamed(const Target& t, const QByteArray& bytes)
{
    // O_EXCL refuses a name that is already there, symbolic links included.
    const int fd = ::open(t.leftover.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, t.mode);
    if (fd < 0)
        return false;
    const bool written = (!t.exists || ::fchmod(fd, t.mode) == 0) && writeAll(fd, bytes);
    // close stands first, so the descriptor is released even when writing failed.
    return ::close(fd) == 0 && written && ::rename(t.leftover.constData(), t.path.constData()) == 0;
}

}  // namespace

bool replaceFile(const QString& name, const QByteArray& bytes)
{
    Target t;
    t.path = resolved(nameToBytes(name));
    if (t.path.isEmpty() || t.path.endsWith('/'))
        return false;
    t.leftover = leftoverOf(t.path);
    struct stat st {};
    t.exists = ::stat(t.path.constData(), &st) == 0;
    if (t.exists && !S_ISREG(st.st_mode))
        return false;
    if (t.exists)
        t.mode = st.st_mode & 07777;
    ::unlink(t.leftover.constData());
    Outcome outcome = saveUnnamed(t, bytes);
    if (outcome == Outcome::NoUnnamedFile)
        outcome = saveNamed(t, bytes) ? Outcome::Saved : Outcome::Failed;
    if (outcome != Outcome::Saved)
        ::unlink(t.leftover.constData());
    return outcome == Outcome::Saved;
}

QString leftoverOfSave(const QString& name) { return nameFromBytes(leftoverOf(resolved(nameToBytes(name)))); }
