#include "core/platform/folder_descriptor_ops.h"

#include "core/storage/file_ops.h"
#include "core/storage/file_system_exception.h"
#include "core/storage/stale_temporaries.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorin::folder_ops {

namespace {

QString join(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

/// The name as one file-system component, or a failure: a name that could reach outside the
/// folder (a separator, "..") is never used.
QByteArray component(const QString& folderPath, const QString& name)
{
    const QByteArray native = QFile::encodeName(name);
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/')
        || native.contains('\0') || native.size() > NAME_MAX)
        throw FileSystemException(QStringLiteral("Invalid file name"), join(folderPath, name), EINVAL);
    return native;
}

/// Closes the descriptor when it goes out of scope.
struct Fd
{
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            FileOps::current().close(fd);
    }
    int take()
    {
        const int f = fd;
        fd = -1;
        return f;
    }
};

void writeAll(int fd, const QByteArray& bytes, const QString& path)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = FileOps::current().write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw FileSystemException(QStringLiteral("Cannot write file"), path, errno);
        }
        if (n == 0)
            throw FileSystemException(QStringLiteral("Cannot write file"), path, EIO);
        data += n;
        left -= n;
    }
}

/// Writes, fsyncs and closes a file this call created; on failure removes it again.
void fillCreated(int dirFd, int fd, const QByteArray& created, const QByteArray& bytes,
                 const QString& path)
{
    Fd file{fd};
    try {
        writeAll(file.fd, bytes, path);
        if (FileOps::current().fsync(file.fd) != 0)
            throw FileSystemException(QStringLiteral("Cannot flush file to disk"), path, errno);
        if (FileOps::current().close(file.take()) != 0)
            throw FileSystemException(QStringLiteral("Cannot close file"), path, errno);
    } catch (...) {
        ::unlinkat(dirFd, created.constData(), 0);
        throw;
    }
}

void syncFolder(int dirFd, const QString& folderPath)
{
    if (FileOps::current().fsync(dirFd) != 0)
        throw FileSystemException(QStringLiteral("Cannot flush folder to disk"), folderPath, errno);
}

constexpr int createFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

} // namespace

int openFolder(const QString& path, bool followLastLink)
{
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLastLink ? 0 : O_NOFOLLOW);
    return ::open(QFile::encodeName(path).constData(), flags);
}

QList<UserFolderFile> list(int dirFd, const QString& folderPath)
{
    // A fresh open of the folder: its own read position, so two listings never disturb each other.
    const int own = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (own < 0)
        throw FileSystemException(QStringLiteral("Cannot list folder"), folderPath, errno);
    DIR* dir = ::fdopendir(own);
    if (!dir) {
        const int error = errno;
        ::close(own);
        throw FileSystemException(QStringLiteral("Cannot list folder"), folderPath, error);
    }
    QList<UserFolderFile> files;
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        struct stat info {};
        if (::fstatat(own, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
            const QString name = QFile::decodeName(entry->d_name);
            files.append(UserFolderFile{join(folderPath, name), name});
        }
        errno = 0;
    }
    const int error = errno;
    ::closedir(dir);
    if (error != 0)
        throw FileSystemException(QStringLiteral("Cannot list folder"), folderPath, error);
    return files;
}

void write(int dirFd, const QString& folderPath, const QString& name, const QByteArray& bytes,
           FolderWriteMode mode)
{
    const QByteArray target = component(folderPath, name);
    const QString path = join(folderPath, name);
    if (mode == FolderWriteMode::CreateNew) {
        const int fd = FileOps::current().openAt(dirFd, target, createFlags, 0600);
        if (fd < 0)
            throw FileSystemException(QStringLiteral("Cannot create file"), path, errno);
        fillCreated(dirFd, fd, target, bytes, path);
        syncFolder(dirFd, folderPath);
        return;
    }

    // Replacing: a fresh temporary file beside the target, renamed over it once it is on disk.
    // What earlier replacing writes left behind when their process died goes first.
    StaleTemporaries::sweep(dirFd, StaleTemporaries::Folder::automaticBackups);
    QByteArray temp;
    int fd = -1;
    HeldTemporary hold;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = ".quorin-" + QByteArray::number(QRandomGenerator::system()->generate64(), 16) + ".tmp";
        fd = FileOps::current().openAt(dirFd, temp, createFlags, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
        if (fd >= 0 && !hold.take(fd)) {
            // Taken by a sweep before it was held: only a vanished file is worth another try.
            const int error = errno;
            ::close(fd);
            fd = -1;
            errno = error;
            if (error != ENOENT)
                break;
        }
    }
    // Named by the file asked for: the temporary name means nothing to the person told.
    if (fd < 0)
        throw FileSystemException(QStringLiteral("Cannot create temporary file"), path, errno);
    fillCreated(dirFd, fd, temp, bytes, path);
    if (::renameat(dirFd, temp.constData(), dirFd, target.constData()) != 0) {
        const int error = errno;
        ::unlinkat(dirFd, temp.constData(), 0);
        throw FileSystemException(QStringLiteral("Cannot rename file"), path, error);
    }
    syncFolder(dirFd, folderPath);
}

void remove(int dirFd, const QString& folderPath, const UserFolderFile& file)
{
    // Only a file of this folder: the name must be the last segment of the path it came with.
    const QByteArray target = component(folderPath, file.name);
    if (!file.path.endsWith(u'/' + file.name))
        throw FileSystemException(QStringLiteral("Cannot delete file"), file.path, EINVAL);
    if (::unlinkat(dirFd, target.constData(), 0) != 0)
        throw FileSystemException(QStringLiteral("Cannot delete file"), file.path, errno);
}

} // namespace quorin::folder_ops
