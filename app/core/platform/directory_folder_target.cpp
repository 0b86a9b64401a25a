/*
 * Runs each folder operation on the thread pool against a descriptor opened from the stored path
 * for that one call; OpenFolder closes it when the work lambda returns or throws. A folder that
 * cannot be opened fails with the errno kept from the open, except in list, which takes a missing
 * folder as empty.
 */
#include "core/platform/directory_folder_target.h"

#include "core/platform/folder_descriptor_ops.h"
#include "core/storage/file_system_exception.h"
#include "core/storage/run_in_background.h"

#include <QDir>

#include <cerrno>

#include <unistd.h>

namespace quorin {

namespace {

/// The folder opened for one operation; closed at the end of it.
class OpenFolder
{
public:
    // errno is read straight after openFolder because fd_ is declared before error_ and so is
    // initialised first; swapping the two fields would capture an unrelated errno.
    explicit OpenFolder(const QString& path) : fd_(folder_ops::openFolder(path, true)), error_(errno) {}
    ~OpenFolder()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    [[nodiscard]] bool isOpen() const { return fd_ >= 0; }
    [[nodiscard]] int error() const { return error_; }
    /// The descriptor, or a failure naming the folder.
    [[nodiscard]] int fd(const QString& path) const
    {
        if (fd_ < 0)
            throw FileSystemException(QStringLiteral("Cannot open folder"), path, error_);
        return fd_;
    }

private:
    int fd_;
    int error_;
};

} // namespace

QCoro::Task<QList<UserFolderFile>> DirectoryFolderTarget::list() const
{
    auto work = [path = path_] {
        const OpenFolder folder(path);
        // A folder not yet created lists as empty instead of failing; any other open error still
        // throws through fd().
        if (!folder.isOpen() && folder.error() == ENOENT)
            return QList<UserFolderFile>{};
        return folder_ops::list(folder.fd(path), path);
    };
    co_return co_await runInBackground(std::move(work));
}

QCoro::Task<void> DirectoryFolderTarget::write(QString name, QByteArray bytes, FolderWriteMode mode) const
{
    auto work = [path = path_, name = std::move(name), bytes = std::move(bytes), mode] {
        // The folder and its parents are created before the open, so the first write into a new
        // folder succeeds.
        if (!QDir().mkpath(path))
            throw FileSystemException(QStringLiteral("Cannot create folder"), path);
        const OpenFolder folder(path);
        folder_ops::write(folder.fd(path), path, name, bytes, mode);
    };
    co_await runInBackground(std::move(work));
}

QCoro::Task<void> DirectoryFolderTarget::deleteFile(UserFolderFile file) const
{
    auto work = [path = path_, file = std::move(file)] {
        const OpenFolder folder(path);
        folder_ops::remove(folder.fd(path), path, file);
    };
    co_await runInBackground(std::move(work));
}

} // namespace quorin
