/*
 * Opens a file for reading only if it is a regular one, checking once by name and once more on the
 * open descriptor. The first check keeps devices and FIFOs from being opened at all. The second
 * covers a change between the two calls and supplies the size.
 */
#include "RegularFile.h"

#include "FileNameBytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

OpenResult openRegularFile(const QString& name, QFile& file, std::uint64_t& size)
{
    const QByteArray bytes = nameToBytes(name);
    struct stat st {};
    if (bytes.isEmpty() || ::stat(bytes.constData(), &st) != 0)
        return OpenResult::Missing;
    if (!S_ISREG(st.st_mode))
        return OpenResult::NotReadable;
    // Non-blocking for the open alone: a FIFO put in its place meanwhile opens at once and is caught below.
    const int fd = ::open(bytes.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? OpenResult::Missing : OpenResult::NotReadable;
    // The flags are read so that O_NONBLOCK alone can be taken off again.
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0
        || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0
        || !file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return OpenResult::NotReadable;
    }
    size = std::uint64_t(st.st_size);
    // From here the QFile owns the descriptor and closes it.
    return OpenResult::Opened;
}

OpenResult openRegularFile(const QString& name, QFile& file)
{
    std::uint64_t size = 0;
    return openRegularFile(name, file, size);
}

bool existsAsNonRegular(const QString& name)
{
    struct stat st {};
    return ::stat(nameToBytes(name).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}
