/*
 * Wraps a read-only descriptor that openFile has checked to be a regular file. The size is
 * recorded at open, and the descriptor is closed by the destructor. readAtMost sizes its buffer
 * from that recorded size and reads sequentially through read. stamp uses fstat and pread, so the
 * read position is left where it was.
 */
#include "core/storage/regular_file.h"

#include "core/storage/file_system_exception.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorin {

RegularFile RegularFile::open(const QString& path, Links links)
{
    // With missingIsNone false, openFile throws instead of returning none, so the dereference
    // always has a value.
    return *openFile(path, links, false);
}

std::optional<RegularFile> RegularFile::openIfExists(const QString& path, Links links)
{
    return openFile(path, links, true);
}

std::optional<RegularFile> RegularFile::openFile(const QString& path, Links links, bool missingIsNone)
{
    // O_NONBLOCK makes opening a FIFO return at once instead of waiting for a writer. O_NOFOLLOW
    // makes a link in the final component fail with ELOOP.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == Links::refuse ? O_NOFOLLOW : 0);
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(), flags);
    while (fd < 0 && errno == EINTR);
    // Only ENOENT counts as absence; permission and link errors still throw.
    if (fd < 0 && errno == ENOENT && missingIsNone)
        return std::nullopt;
    if (fd < 0)
        throw FileSystemException(QStringLiteral("Cannot open file"), path, errno);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        // errno is saved before close, which could change it.
        const int error = errno;
        ::close(fd);
        throw FileSystemException(QStringLiteral("Cannot read file"), path, error);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        throw FileSystemException(QStringLiteral("Not a regular file"), path);
    }
    return RegularFile(fd, path, static_cast<qint64>(status.st_size));
}

RegularFile::RegularFile(int fd, QString path, qint64 size)
    : fd_(fd)
    , path_(std::move(path))
    , size_(size)
{
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(other.fd_)
    , path_(std::move(other.path_))
    , size_(other.size_)
{
    // The moved-from object gets -1, so only one destructor closes the descriptor.
    other.fd_ = -1;
}

RegularFile::~RegularFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

qsizetype RegularFile::read(char* buffer, qsizetype capacity)
{
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, static_cast<size_t>(capacity));
        if (got >= 0)
            return got;
        if (errno != EINTR)
            throw FileSystemException(QStringLiteral("Cannot read file"), path_, errno);
    }
}

FileStamp RegularFile::stamp(qsizetype headBytes) const
{
    struct stat status {};
    if (::fstat(fd_, &status) != 0)
        throw FileSystemException(QStringLiteral("Cannot read file"), path_, errno);
    FileStamp stamp;
    stamp.device = static_cast<quint64>(status.st_dev);
    stamp.inode = static_cast<quint64>(status.st_ino);
    stamp.size = static_cast<qint64>(status.st_size);
    // Seconds and nanoseconds are combined into a single count, so stamps compare exactly even
    // within one second.
    stamp.modifiedNs = qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    stamp.changedNs = qint64(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec;
    stamp.head = QByteArray(headBytes, Qt::Uninitialized);
    qsizetype total = 0;
    while (total < headBytes) {
        // pread reads at offset total without moving the file position, so a readAtMost that
        // follows still starts where it would have.
        const ssize_t got = ::pread(fd_, stamp.head.data() + total, static_cast<size_t>(headBytes - total), total);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw FileSystemException(QStringLiteral("Cannot read file"), path_, errno);
        if (got == 0)
            break;
        total += got;
    }
    // A file shorter than headBytes leaves a shorter head; an empty file leaves an empty one.
    stamp.head.truncate(total);
    return stamp;
}

QByteArray RegularFile::readAtMost(qint64 maxBytes)
{
    // Sized for what the file held at open, never more than asked: a huge file costs no memory.
    const qint64 expected = std::min(maxBytes, std::max<qint64>(size_, 0) + 1);
    // For a 100-byte file and a maxBytes of 1000, expected is 101. The first read fills 100 bytes,
    // the next asks for 1 and gets 0, and the result is truncated to 100, with no resize.
    QByteArray bytes(static_cast<qsizetype>(expected), Qt::Uninitialized);
    qsizetype total = 0;
    for (;;) {
        if (total == bytes.size()) {
            // The buffer holds maxBytes and is full, so reading stops even if more remains; a
            // caller that asked for one byte over its limit sees the overflow in the size.
            if (total >= maxBytes)
                break;
            // The file grew since it was opened: read on, in steps, up to the limit.
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(maxBytes, qint64(total) * 2 + 4096)));
        }
        // A failing read throws, and the bytes gathered so far are dropped.
        const qsizetype got = read(bytes.data() + total, bytes.size() - total);
        if (got == 0)
            break;
        total += got;
    }
    bytes.truncate(total);
    return bytes;
}

} // namespace quorin
