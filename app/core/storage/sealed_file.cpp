#include "core/storage/sealed_file.h"

#include "core/storage/file_system_exception.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorin {

std::optional<QByteArray> readSealedFile(const QString& path, qint64 maxSize)
{
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == ENOENT)
        return std::nullopt;
    if (fd < 0)
        throw FileSystemException(QStringLiteral("Cannot open file"), path, errno);
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw FileSystemException(QStringLiteral("Cannot read file"), path, errno);
    if (!S_ISREG(status.st_mode))
        throw FileSystemException(QStringLiteral("Not a regular file"), path);
    if (status.st_size > maxSize)
        throw FileSystemException(
            QStringLiteral("File is larger than %1 bytes").arg(maxSize), path, EFBIG);

    // One byte more than the limit shows a file that grew after the size check.
    QByteArray bytes(static_cast<qsizetype>(status.st_size) + 1, Qt::Uninitialized);
    qsizetype total = 0;
    while (total < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + total, static_cast<size_t>(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw FileSystemException(QStringLiteral("Cannot read file"), path, errno);
        if (got == 0)
            break;
        total += got;
        if (total > maxSize)
            throw FileSystemException(
                QStringLiteral("File is larger than %1 bytes").arg(maxSize), path, EFBIG);
    }
    bytes.truncate(total);
    return bytes;
}

} // namespace quorin
