/*
 * Provides the default FileOps, where each method forwards to the matching POSIX call. open and
 * openAt retry while interrupted (EINTR); the other calls do not. current() returns the instance
 * passed to install, or else a function-local static system instance. Swapping instances is
 * atomic, so a replacement takes effect for calls made after it.
 */
#include "core/storage/file_ops.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace quorin {

namespace {

FileOps& systemOps()
{
    static FileOps ops;
    return ops;
}

// Null means the system operations are in use. The acquire in current pairs with the acq_rel
// exchange in install, so a thread that sees the pointer also sees the object it points to.
std::atomic<FileOps*> installed{nullptr};

} // namespace

int FileOps::open(const QByteArray& path, int flags, mode_t mode)
{
    int fd;
    do
        fd = ::open(path.constData(), flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

int FileOps::openAt(int dirFd, const QByteArray& name, int flags, mode_t mode)
{
    int fd;
    do
        fd = ::openat(dirFd, name.constData(), flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

ssize_t FileOps::write(int fd, const char* data, size_t size)
{
    return ::write(fd, data, size);
}

int FileOps::fsync(int fd)
{
    return ::fsync(fd);
}

int FileOps::close(int fd)
{
    return ::close(fd);
}

int FileOps::rename(const QByteArray& from, const QByteArray& to)
{
    return ::rename(from.constData(), to.constData());
}

int FileOps::unlink(const QByteArray& path)
{
    return ::unlink(path.constData());
}

int FileOps::fsyncDir(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const int result = ::fsync(fd);
    // close may overwrite errno, so fsync's errno is saved and restored; the caller then reports
    // why fsync failed.
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    return result;
}

FileOps& FileOps::current()
{
    FileOps* ops = installed.load(std::memory_order_acquire);
    return ops ? *ops : systemOps();
}

FileOps* FileOps::install(FileOps* ops)
{
    return installed.exchange(ops, std::memory_order_acq_rel);
}

} // namespace quorin
