#include "core/util/share_or_save_file.h"

#include "core/platform/save_file_dialog.h"
#include "core/storage/durable_file.h"

#include <QDir>

#include <exception>
#include <optional>

namespace quorin {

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

    // The same durable, owner-only (0600) write as every other export: these are plaintext.
    // Attachments run to megabytes: the disk work stays off the UI thread.
    try {
        co_await DurableFile::writeAsync(*path, std::move(bytes));
    } catch (const std::exception& failure) {
        throw FileWriteException(
            QStringLiteral("Could not save %1: %2").arg(QDir::toNativeSeparators(*path), QString::fromUtf8(failure.what())),
            *path);
    }
    co_return ShareFileOutcome::saved;
}

} // namespace quorin
