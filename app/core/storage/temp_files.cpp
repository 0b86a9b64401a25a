#include "core/storage/temp_files.h"

#include "core/storage/file_system_exception.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorin {

namespace {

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

/// Whether an existing folder can hold our private folder: a real folder owned by us (or root)
/// that nobody else can write into.
bool trustworthyBase(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    return S_ISDIR(status.st_mode) && (status.st_uid == ::geteuid() || status.st_uid == 0) &&
           ((status.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (status.st_mode & S_ISVTX) != 0);
}

/// Creates path (mode 0700) when missing and opens it, refusing a symbolic link, a non-folder or
/// a folder of another user; a folder of ours that others can read is narrowed to 0700.
int openPrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw FileSystemException(QStringLiteral("Cannot create temporary folder"), path, errno);
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        throw FileSystemException(QStringLiteral("Temporary folder is not a private folder"), path,
                                  errno);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_uid != ::geteuid()) {
        ::close(fd);
        throw FileSystemException(QStringLiteral("Temporary folder belongs to another user"), path);
    }
    if ((status.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0) {
        const int error = errno;
        ::close(fd);
        throw FileSystemException(QStringLiteral("Cannot make temporary folder private"), path, error);
    }
    return fd;
}

/// The folder that holds quorin_open: $XDG_RUNTIME_DIR when it is usable, else a private folder
/// of this user in the temporary folder.
QString baseFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && trustworthyBase(runtime))
        return QDir::cleanPath(runtime);
    const QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (temp.isEmpty())
        throw FileSystemException(QStringLiteral("Cannot find the temporary folder"), {});
    const QString own = QDir::cleanPath(temp) + QStringLiteral("/quorin-%1").arg(::geteuid());
    Descriptor checked{openPrivateFolder(own)};
    return own;
}

} // namespace

QString TempFiles::safeName(const QString& name)
{
    QString last = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    for (QChar& c : last) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String(".."))
        return QStringLiteral("attachment");
    return last;
}

QString TempFiles::folder()
{
    return baseFolder() + QLatin1Char('/') + folderName;
}

QCoro::Task<QString> TempFiles::file(QString name)
{
    const QString folder = baseFolder() + QLatin1Char('/') + folderName;
    const QString fileName = safeName(name);
    const QByteArray native = QFile::encodeName(fileName);
    Descriptor dir{openPrivateFolder(folder)};
    // Relative to the checked folder's descriptor, so nothing can redirect the file elsewhere.
    if (::unlinkat(dir.fd, native.constData(), 0) != 0 && errno != ENOENT)
        throw FileSystemException(QStringLiteral("Cannot replace temporary file"),
                                  folder + QLatin1Char('/') + fileName, errno);
    const int fd = ::openat(dir.fd, native.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        throw FileSystemException(QStringLiteral("Cannot create temporary file"),
                                  folder + QLatin1Char('/') + fileName, errno);
    ::close(fd);
    co_return folder + QLatin1Char('/') + fileName;
}

QCoro::Task<void> TempFiles::wipe()
{
    try {
        const QString folder = baseFolder() + QLatin1Char('/') + folderName;
        std::error_code ignored;
        // remove_all deletes a symbolic link itself, never what it points to.
        std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(folder).toStdString()),
                                    ignored);
    } catch (...) {
    }
    co_return;
}

} // namespace quorin
