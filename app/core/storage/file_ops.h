#pragma once

#include <QByteArray>

#include <sys/types.h>

namespace quorin {

/// The few system calls that durable writes make. Each returns what the system call returns and
/// sets errno on failure. Tests install a subclass that fails a chosen call; the app always uses
/// the plain system calls.
class FileOps
{
public:
    virtual ~FileOps() = default;

    virtual int open(const QByteArray& path, int flags, mode_t mode);
    /// open() of a name inside the folder open at dirFd.
    virtual int openAt(int dirFd, const QByteArray& name, int flags, mode_t mode);
    virtual ssize_t write(int fd, const char* data, size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const QByteArray& from, const QByteArray& to);
    virtual int unlink(const QByteArray& path);
    /// Opens the folder, fsyncs it and closes it, so that renames and new entries in it persist.
    virtual int fsyncDir(const QByteArray& path);

    /// The operations in use: the installed ones, else the system's.
    [[nodiscard]] static FileOps& current();
    /// Installs ops process-wide (nullptr: back to the system's); returns the ones it replaces.
    static FileOps* install(FileOps* ops);
};

/// Installs a FileOps for the lifetime of the object.
class ScopedFileOps
{
public:
    explicit ScopedFileOps(FileOps& ops) : previous_(FileOps::install(&ops)) {}
    ~ScopedFileOps() { FileOps::install(previous_); }
    ScopedFileOps(const ScopedFileOps&) = delete;
    ScopedFileOps& operator=(const ScopedFileOps&) = delete;

private:
    FileOps* previous_;
};

} // namespace quorin
