#pragma once

// File operations that fail the Nth call of one kind, for tests of durable writes. Install with
// quorin::ScopedFileOps.

#include "core/storage/file_ops.h"

#include <QByteArray>
#include <QList>

#include <atomic>
#include <cerrno>
#include <mutex>

namespace quorin::test {

class FailingFileOps : public FileOps
{
public:
    enum class Op { open, write, fsync, close, rename, unlink, fsyncDir, openAt };

    /// Fails the nth (1-based) call of op with error; nth 0 fails none (only counts).
    explicit FailingFileOps(Op op = Op::open, int nth = 0, int error = EIO)
        : op_(op), nth_(nth), error_(error)
    {
    }

    int open(const QByteArray& path, int flags, mode_t mode) override
    {
        return fail(Op::open) ? -1 : FileOps::open(path, flags, mode);
    }
    int openAt(int dirFd, const QByteArray& name, int flags, mode_t mode) override
    {
        return fail(Op::openAt) ? -1 : FileOps::openAt(dirFd, name, flags, mode);
    }
    ssize_t write(int fd, const char* data, size_t size) override
    {
        return fail(Op::write) ? -1 : FileOps::write(fd, data, size);
    }
    int fsync(int fd) override { return fail(Op::fsync) ? -1 : FileOps::fsync(fd); }
    int close(int fd) override
    {
        if (fail(Op::close)) {
            FileOps::close(fd);
            errno = error_;
            return -1;
        }
        return FileOps::close(fd);
    }
    int rename(const QByteArray& from, const QByteArray& to) override
    {
        if (fail(Op::rename))
            return -1;
        {
            std::lock_guard lock(mutex_);
            renamed_.append(to);
        }
        return FileOps::rename(from, to);
    }
    int unlink(const QByteArray& path) override
    {
        return fail(Op::unlink) ? -1 : FileOps::unlink(path);
    }
    int fsyncDir(const QByteArray& path) override
    {
        return fail(Op::fsyncDir) ? -1 : FileOps::fsyncDir(path);
    }

    /// How many calls of op were made so far.
    [[nodiscard]] int calls(Op op) const { return counts_[static_cast<int>(op)].load(); }
    /// The targets of every successful rename, in order.
    [[nodiscard]] QList<QByteArray> renamed() const
    {
        std::lock_guard lock(mutex_);
        return renamed_;
    }

private:
    bool fail(Op op)
    {
        const int count = ++counts_[static_cast<int>(op)];
        if (op == op_ && count == nth_) {
            errno = error_;
            return true;
        }
        return false;
    }

    Op op_;
    int nth_;
    int error_;
    std::atomic<int> counts_[8]{};
    mutable std::mutex mutex_;
    QList<QByteArray> renamed_;
};

/// One failing call and the reason a person is told for it (in English), for tables of faults.
struct ToldFault
{
    FailingFileOps::Op op;
    int error;
    const char* reason;
};

} // namespace quorin::test
