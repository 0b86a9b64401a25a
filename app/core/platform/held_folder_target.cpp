/*
 * Each operation copies the shared folder into its background lambda, so the descriptor stays open
 * for the work even if the target or its table entry goes meanwhile. The folder's recorded path
 * only names files in results and failures.
 */
#include "core/platform/held_folder_target.h"

#include "core/platform/folder_descriptor_ops.h"
#include "core/storage/run_in_background.h"

namespace quorin {

QCoro::Task<QList<UserFolderFile>> HeldFolderTarget::list() const
{
    auto work = [folder = folder_] { return folder_ops::list(folder->fd(), folder->path()); };
    co_return co_await runInBackground(std::move(work));
}

QCoro::Task<void> HeldFolderTarget::write(QString name, QByteArray bytes, FolderWriteMode mode) const
{
    auto work = [folder = folder_, name = std::move(name), bytes = std::move(bytes), mode] {
        folder_ops::write(folder->fd(), folder->path(), name, bytes, mode);
    };
    co_await runInBackground(std::move(work));
}

QCoro::Task<void> HeldFolderTarget::deleteFile(UserFolderFile file) const
{
    auto work = [folder = folder_, file = std::move(file)] {
        folder_ops::remove(folder->fd(), folder->path(), file);
    };
    co_await runInBackground(std::move(work));
}

} // namespace quorin
