#include "core/storage/stale_temporaries.h"

#include "core/storage/app_paths.h"
#include "core/storage/run_in_background.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorin {

namespace {

// The names DurableFile gives a fresh temporary file: "." + the target's name + "." + 16 hex
// digits + ".tmp"; AttachmentStore's "<id>.tmp.enc"; the folder writes' ".quorin-<hex>.tmp".
const QRegularExpression& pattern(StaleTemporaries::Folder kind)
{
    using Folder = StaleTemporaries::Folder;
    static const QRegularExpression data(
        QStringLiteral(R"(\A(?:vault\.enc\.tmp|\.(?:keyfile\.json|vault\.enc|reminders\.enc|\.migrated)\.[0-9a-f]{16}\.tmp)\z)"));
    static const QRegularExpression attachments(QStringLiteral(
        R"(\A(?:[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\.tmp\.enc|\.[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\.enc\.[0-9a-f]{16}\.tmp)\z)"));
    static const QRegularExpression exportedBackups(QStringLiteral(R"(\A\..+\.quorin\.[0-9a-f]{16}\.tmp\z)"),
                                                    QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression automaticBackups(QStringLiteral(R"(\A\.quorin-[0-9a-f]{1,16}\.tmp\z)"));
    switch (kind) {
    case Folder::data:
        return data;
    case Folder::attachments:
        return attachments;
    case Folder::exportedBackups:
        return exportedBackups;
    case Folder::automaticBackups:
        break;
    }
    return automaticBackups;
}

/// Closes a descriptor when it goes out of scope.
struct Descriptor
{
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

/// Removes the entry name of the folder open at dirFd when it is a regular file that no writer
/// holds. True when it is gone.
bool removeIfStale(int dirFd, const char* name)
{
    const Descriptor file{::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0)
        return errno == ENOENT;
    struct stat opened {};
    if (::fstat(file.fd, &opened) != 0 || !S_ISREG(opened.st_mode))
        return false;
    // A writer still filling it holds the lock.
    if (::flock(file.fd, LOCK_EX | LOCK_NB) != 0)
        return false;
    // Only the file that was checked: the name may have been reused since it was opened.
    struct stat named {};
    if (::fstatat(dirFd, name, &named, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
        return false;
    return ::unlinkat(dirFd, name, 0) == 0 || errno == ENOENT;
}

} // namespace

bool StaleTemporaries::matches(Folder kind, QStringView name)
{
    return pattern(kind).match(name).hasMatch();
}

int StaleTemporaries::sweep(int dirFd, Folder kind)
{
    // A fresh open of the folder: its own read position.
    const int own = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (own < 0)
        return 0;
    DIR* dir = ::fdopendir(own);
    if (!dir) {
        ::close(own);
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN)
            continue;
        if (matches(kind, QFile::decodeName(entry->d_name)) && removeIfStale(own, entry->d_name))
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

int StaleTemporaries::sweep(const QString& folder, Folder kind)
{
    const Descriptor dir{::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    return dir.fd < 0 ? 0 : sweep(dir.fd, kind);
}

QCoro::Task<> StaleTemporaries::sweepDataFolder()
{
    try {
        const QString root = co_await AppPaths::root();
        auto work = [root] {
            sweep(root, Folder::data);
            sweep(root + QLatin1Char('/') + AppPaths::attachmentsName, Folder::attachments);
        };
        co_await runInBackground(std::move(work));
    } catch (...) {
        // The data folder cannot be found: nothing is left behind in it either.
    }
}

QCoro::Task<> StaleTemporaries::sweepExportsBeside(QString path)
{
    auto work = [folder = QFileInfo(path).absolutePath()] { sweep(folder, Folder::exportedBackups); };
    try {
        co_await runInBackground(std::move(work));
    } catch (...) {
    }
}

bool StaleTemporaries::removeUnlessHeld(const QString& path)
{
    const QFileInfo info(path);
    const Descriptor dir{
        ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0)
        return false;
    const QByteArray name = QFile::encodeName(info.fileName());
    struct stat entry {};
    if (::fstatat(dir.fd, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    // No writer makes anything but a regular file there: a link or the like is only in the way.
    if (!S_ISREG(entry.st_mode) && !S_ISDIR(entry.st_mode))
        return ::unlinkat(dir.fd, name.constData(), 0) == 0 || errno == ENOENT;
    return removeIfStale(dir.fd, name.constData());
}

HeldTemporary::~HeldTemporary()
{
    release();
}

HeldTemporary& HeldTemporary::operator=(HeldTemporary&& other) noexcept
{
    if (this != &other) {
        release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void HeldTemporary::release()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool HeldTemporary::take(int fd)
{
    release();
    // A descriptor of its own on the same open file: the lock stays until this one is closed.
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0)
        return false;
    // A file system without flock (some network and FUSE mounts) gets no lock: a sweep cannot take
    // one there either, so it removes nothing in such a folder.
    while (::flock(own, LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat status {};
    if (::fstat(own, &status) != 0) {
        const int error = errno;
        ::close(own);
        errno = error;
        return false;
    }
    if (status.st_nlink == 0) {
        // A sweep took it for a leftover before the lock was ours.
        ::close(own);
        errno = ENOENT;
        return false;
    }
    fd_ = own;
    return true;
}

} // namespace quorin
