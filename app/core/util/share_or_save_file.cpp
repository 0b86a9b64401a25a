#include "core/util/share_or_save_file.h"

#include "core/platform/save_file_dialog.h"

#include <QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace quorin {

namespace {

// A failure of the folder's fsync, as text; none on success or where the file system cannot
// sync a folder at all.
std::optional<QString> syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    std::optional<QString> failure;
    if (::fsync(fd) != 0 && errno != EINVAL)
        failure = QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return failure;
}

// Same-folder temporary file, written, synced, renamed over the path, then the folder synced.
// Returns the failure's text, or none.
std::optional<QString> writeDurably(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString failure = file.errorString();
        file.cancelWriting();
        return failure;
    }
    // commit() flushes and fsyncs the temporary file before the rename.
    if (!file.commit())
        return file.errorString();
    return syncFolder(QFileInfo(path).absolutePath());
}

} // namespace

FileWriteException::FileWriteException(const QString& message, QString path)
    : std::runtime_error(message.toStdString()), path_(std::move(path))
{
}

QCoro::Task<ShareFileOutcome> shareOrSaveFile(SaveFileDialog& dialog, QByteArray bytes,
                                              QString fileName)
{
    const std::optional<QString> path = co_await dialog.askSavePath(fileName, fileName);
    if (!path)
        co_return ShareFileOutcome::cancelled;

    // Attachments run to megabytes: the disk work stays off the UI thread.
    const std::optional<QString> failure =
        co_await QtConcurrent::run(writeDurably, *path, bytes);
    if (failure)
        throw FileWriteException(
            QStringLiteral("Could not save %1: %2").arg(QDir::toNativeSeparators(*path), *failure),
            *path);
    co_return ShareFileOutcome::saved;
}

} // namespace quorin
