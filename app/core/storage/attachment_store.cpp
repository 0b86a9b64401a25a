/*
 * Stores each attachment as one encrypted file named after its id. Paths are first resolved
 * through AppPaths, which must be awaited. Encryption, decryption and file I/O for saving and
 * loading run on the thread pool via runInBackground. Saving goes through DurableFile, so a crash
 * leaves either the old or the new file. save generates a fresh id and delegates to
 * writeEncrypted; load yields none for a missing file. The three delete methods unlink files on
 * the calling coroutine.
 */
#include "core/storage/attachment_store.h"

#include "core/storage/app_paths.h"
#include "core/storage/durable_file.h"
#include "core/storage/file_system_exception.h"
#include "core/storage/run_in_background.h"
#include "core/storage/sealed_file.h"
#include "data/models/record_id.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace quorin {

namespace {

// Both the temporary name in writeEncrypted and the filter in pruneExcept use this suffix. A
// leftover `abc.tmp.enc` therefore ends in `.enc` and chops to `abc.tmp`, which no kept id
// matches, so pruning removes it.
const QString sealedSuffix = QStringLiteral(".enc");

void removeIfPresent(const QString& path)
{
    // A file that is already gone (ENOENT) counts as deleted, so deleting twice does not throw;
    // any other errno is thrown with the path.
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        throw FileSystemException(QStringLiteral("Cannot delete file"), path, errno);
}

/// The attachments folder without creating it.
QCoro::Task<QString> attachmentsFolder()
{
    const QString root = co_await AppPaths::root();
    co_return root + QLatin1Char('/') + AppPaths::attachmentsName;
}

} // namespace

QCoro::Task<QString> AttachmentStore::save(QByteArray bytes, SecretKey key)
{
    // The id is returned only after writeEncrypted finishes, so a failed write throws and hands
    // out no id.
    const QString id = newRecordId();
    co_await writeEncrypted(id, bytes, key);
    co_return id;
}

QCoro::Task<void> AttachmentStore::writeEncrypted(QString id, QByteArray bytes, SecretKey key)
{
    // This runs before the first co_await, so a refused id throws before any path is resolved or
    // any file is touched.
    AppPaths::checkAttachmentId(id);
    // The limit applies to the sealed size. A plaintext of exactly maxFileSize minus
    // CryptoService::overhead bytes passes, while one byte more fails, which keeps every written
    // file within what load will read back.
    if (bytes.size() + CryptoService::overhead > maxFileSize)
        throw FileSystemException(QStringLiteral("Attachment is larger than %1 bytes").arg(maxFileSize),
                                  id, EFBIG);
    const QString path = co_await AppPaths::attachmentFile(id);
    const QString folder = QFileInfo(path).absolutePath();
    // A fixed temporary name per id means DurableFile replaces a leftover from an interrupted
    // write instead of leaving behind randomly named files.
    const QString temporary = folder + QLatin1Char('/') + id + QStringLiteral(".tmp") + sealedSuffix;
    CryptoService* crypto = &crypto_;
    // The lambda copies everything it uses, so the worker thread needs nothing from this coroutine
    // frame; crypto_ must outlive the work.
    auto work = [bytes, key, path, temporary, crypto] {
        DurableFile::write(path, crypto->encryptNow(bytes, key), temporary);
    };
    co_await runInBackground(std::move(work));
}

QCoro::Task<std::optional<QByteArray>> AttachmentStore::load(QString id, SecretKey key)
{
    const QString path = co_await AppPaths::attachmentFile(id);
    CryptoService* crypto = &crypto_;
    auto work = [key, path, crypto]() -> std::optional<QByteArray> {
        // A missing file gives none; a file larger than maxFileSize throws instead of being read.
        const std::optional<QByteArray> sealed = readSealedFile(path, maxFileSize);
        if (!sealed)
            return std::nullopt;
        return crypto->decryptNow(*sealed, key);
    };
    std::optional<QByteArray> bytes = co_await runInBackground(std::move(work));
    co_return bytes;
}

QCoro::Task<void> AttachmentStore::deleteAttachment(QString id)
{
    const QString path = co_await AppPaths::attachmentFile(id);
    removeIfPresent(path);
}

QCoro::Task<void> AttachmentStore::deleteAll()
{
    const QString folder = co_await attachmentsFolder();
    std::error_code error;
    // With the error_code overload, failures come back in error instead of being thrown as
    // filesystem_error, and a folder that does not exist removes nothing without setting an error.
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    if (error)
        throw FileSystemException(QStringLiteral("Cannot delete folder"), folder, error.value());
}

QCoro::Task<void> AttachmentStore::pruneExcept(QSet<QString> keep)
{
    const QString folder = co_await attachmentsFolder();
    // With no folder there is nothing to prune, and the folder is not created.
    if (!QFileInfo(folder).isDir())
        co_return;
    // Hidden and System are included so that dot-named entries and non-regular entries such as
    // sockets or broken links are listed too.
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        // For `abc.enc`, the chop yields `abc`, and the file stays only when `abc` is in keep.
        if (!name.endsWith(sealedSuffix) || keep.contains(name.chopped(sealedSuffix.size())))
            continue;
        // The entry is named directly, so even a name that is no valid id can be removed.
        removeIfPresent(folder + QLatin1Char('/') + name);
    }
}

} // namespace quorin
