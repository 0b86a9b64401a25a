#include "core/export/bulk_attachment_export.h"

#include "core/export/attachment_export_namer.h"
#include "core/platform/bookmarked_folder_target.h"
#include "core/platform/user_folder_target.h"
#include "core/storage/file_system_exception.h"

#include <QDebug>

#include <cerrno>
#include <exception>

namespace quorin {

namespace {

/// How often a name that turns out to be taken (a file the listing did not show) is numbered on.
constexpr int maxNameAttempts = 100;

/// A write the folder itself refuses, or a folder that no longer opens: every other file would
/// fail the same way.
bool folderRefused(const std::exception& failure)
{
    const auto* fileFailure = dynamic_cast<const FileSystemException*>(&failure);
    if (!fileFailure)
        return false;
    if (fileFailure->message() == BookmarkedFolderTarget::cannotAccessMessage)
        return true;
    const int error = fileFailure->osError();
    return error == EACCES || error == EPERM || error == EROFS;
}

} // namespace

QCoro::Task<BulkExportResult> BulkAttachmentExport::run(QList<Attachment> attachments, Loader loader,
                                                        Progress onProgress, const UserFolderTarget& target)
{
    AttachmentExportNamer namer;
    try {
        const QList<UserFolderFile> existing = co_await target.list();
        for (const UserFolderFile& file : existing)
            namer.markTaken(file.name);
    } catch (const std::exception& failure) {
        qWarning() << "Attachment export: the folder could not be listed:" << failure.what();
    }

    BulkExportResult result;
    const int total = static_cast<int>(attachments.size());
    for (int index = 0; index < total; ++index) {
        const Attachment& attachment = attachments[index];
        try {
            std::optional<QByteArray> bytes = co_await loader(attachment.id);
            if (!bytes) {
                result.failed.append(attachment.fileName);
            } else {
                for (int attempt = 1;; ++attempt) {
                    const QString name = namer.nameFor(attachment.ext, attachment.fileName, attachment.id);
                    try {
                        co_await target.write(name, *bytes, FolderWriteMode::CreateNew);
                        result.exported.append(name);
                        break;
                    } catch (const FileSystemException& failure) {
                        // A file the listing did not report: the namer gives the next number.
                        if (failure.osError() != EEXIST || attempt >= maxNameAttempts)
                            throw;
                    }
                }
            }
        } catch (const std::exception& failure) {
            if (folderRefused(failure))
                throw;
            qWarning() << "Attachment export: an attachment failed:" << failure.what();
            result.failed.append(attachment.fileName);
        }
        if (onProgress)
            onProgress(index + 1, total);
    }
    co_return result;
}

} // namespace quorin
