#include "core/storage/durable_file.h"

#include "core/storage/file_ops.h"
#include "core/storage/file_system_exception.h"
#include "core/storage/regular_file.h"
#include "core/storage/run_in_background.h"
#include "core/storage/stale_temporaries.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorin {

namespace {

/// Holds one target path for the lifetime of the object; a second writer of it waits.
class PathLock
{
public:
    explicit PathLock(QString path) : path_(std::move(path))
    {
        std::unique_lock lock(mutex());
        changed().wait(lock, [this] { return !busy().contains(path_); });
        busy().insert(path_);
    }
    ~PathLock()
    {
        {
            std::lock_guard lock(mutex());
            busy().erase(path_);
        }
        changed().notify_all();
    }
    PathLock(const PathLock&) = delete;
    PathLock& operator=(const PathLock&) = delete;

private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static std::condition_variable& changed()
    {
        static std::condition_variable c;
        return c;
    }
    static std::set<QString>& busy()
    {
        static std::set<QString> paths;
        return paths;
    }
    QString path_;
};

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

constexpr int createFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

/// Takes the writer's hold on a temporary file just created; false (fd closed) when a sweep took
/// it for a leftover before the hold was ours, so that the caller creates it again.
bool holdCreated(FileOps& ops, int fd, HeldTemporary& hold, const QString& target)
{
    if (hold.take(fd))
        return true;
    const int error = errno;
    ops.close(fd);
    if (error != ENOENT)
        throw FileSystemException(QStringLiteral("Cannot lock temporary file"), target, error);
    return false;
}

/// Creates the temporary file exclusively and takes a writer's hold on it (a sweep of stale
/// temporaries leaves it alone); returns its descriptor and sets tempPath. Failures name the
/// target: the temporary file is ours, the target is what the caller asked for.
int createTemporary(FileOps& ops, const QString& target, QString& tempPath, HeldTemporary& hold)
{
    if (!tempPath.isEmpty()) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            int fd = ops.open(native(tempPath), createFlags, 0600);
            if (fd < 0 && errno == EEXIST) {
                // A leftover from an interrupted write of this path (writes of a path are
                // serialised in this process); one that another process is writing stays.
                if (!StaleTemporaries::removeUnlessHeld(tempPath))
                    throw FileSystemException(QStringLiteral("Cannot create temporary file"), target, EBUSY);
                fd = ops.open(native(tempPath), createFlags, 0600);
            }
            if (fd < 0)
                throw FileSystemException(QStringLiteral("Cannot create temporary file"), target, errno);
            if (holdCreated(ops, fd, hold, target))
                return fd;
        }
        throw FileSystemException(QStringLiteral("Cannot create temporary file"), target, EBUSY);
    }
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString name = QStringLiteral(".%1.%2.tmp")
                                 .arg(info.fileName())
                                 .arg(QRandomGenerator::global()->generate64(), 16, 16,
                                      QLatin1Char('0'));
        tempPath = info.absolutePath() + QLatin1Char('/') + name;
        const int fd = ops.open(native(tempPath), createFlags, 0600);
        if (fd >= 0 && holdCreated(ops, fd, hold, target))
            return fd;
        if (fd < 0 && errno != EEXIST)
            throw FileSystemException(QStringLiteral("Cannot create temporary file"), target, errno);
    }
    throw FileSystemException(QStringLiteral("Cannot create temporary file"), target, EEXIST);
}

void writeAll(FileOps& ops, int fd, const char* data, size_t size, const QString& target)
{
    while (size > 0) {
        const ssize_t written = ops.write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw FileSystemException(QStringLiteral("Cannot write file"), target,
                                      written < 0 ? errno : EIO);
        data += written;
        size -= static_cast<size_t>(written);
    }
}

/// Fills the temporary file open at fd; failures name target.
using Fill = std::function<void(FileOps&, int fd, const QString& target)>;

void replaceDurably(const QString& path, QString tempPath, const Fill& fill)
{
    const QString target = QFileInfo(path).absoluteFilePath();
    const PathLock lock(target);
    FileOps& ops = FileOps::current();

    // Held until the temporary file has been renamed or removed.
    HeldTemporary hold;
    int fd = createTemporary(ops, target, tempPath, hold);
    try {
        fill(ops, fd, target);
        if (ops.fsync(fd) != 0)
            throw FileSystemException(QStringLiteral("Cannot flush file to disk"), target, errno);
        const int toClose = fd;
        fd = -1;
        if (ops.close(toClose) != 0)
            throw FileSystemException(QStringLiteral("Cannot close file"), target, errno);
        if (ops.rename(native(tempPath), native(target)) != 0)
            throw FileSystemException(QStringLiteral("Cannot rename file"), target, errno);
    } catch (...) {
        if (fd >= 0)
            ops.close(fd);
        ops.unlink(native(tempPath));
        throw;
    }
    DurableFile::syncFolder(QFileInfo(target).absolutePath());
}

} // namespace

void DurableFile::write(const QString& path, const QByteArray& bytes, const QString& tempPath)
{
    replaceDurably(path, tempPath, [&bytes](FileOps& ops, int fd, const QString& target) {
        writeAll(ops, fd, bytes.constData(), static_cast<size_t>(bytes.size()), target);
    });
}

void DurableFile::copy(const QString& from, const QString& to, const QString& tempPath)
{
    RegularFile source = RegularFile::open(from, RegularFile::Links::refuse);
    replaceDurably(to, tempPath, [&](FileOps& ops, int fd, const QString& target) {
        char buffer[64 * 1024];
        for (;;) {
            const qsizetype got = source.read(buffer, sizeof buffer);
            if (got == 0)
                return;
            writeAll(ops, fd, buffer, static_cast<size_t>(got), target);
        }
    });
}

QCoro::Task<void> DurableFile::writeAsync(QString path, QByteArray bytes, QString tempPath)
{
    // A named lambda: GCC 12 destroys a lambda written inside a co_await expression twice.
    auto work = [path, bytes, tempPath] { write(path, bytes, tempPath); };
    co_await runInBackground(std::move(work));
}

void DurableFile::syncFolder(const QString& path)
{
    if (FileOps::current().fsyncDir(native(path)) != 0)
        throw FileSystemException(QStringLiteral("Cannot flush folder to disk"), path, errno);
}

} // namespace quorin
