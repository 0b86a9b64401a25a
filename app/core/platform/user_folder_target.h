#pragma once

#include "core/platform/user_folder.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

namespace quorin {

/// How UserFolderTarget::write treats a file of the same name.
enum class FolderWriteMode {
    /// Replaces it atomically (temporary file, fsync, rename, folder fsync).
    Replace,
    /// Never touches it: the write fails with FileSystemException (EEXIST) when the name is taken.
    CreateNew,
};

/// A folder that the automatic backup and the attachment export write into. Every failure is a
/// FileSystemException. Names are single path components; anything else is refused.
class UserFolderTarget
{
public:
    virtual ~UserFolderTarget() = default;

    /// The plain files directly in the folder (no sub-folders, no symbolic links), in the order the
    /// file system lists them; an empty list when the folder does not exist.
    virtual QCoro::Task<QList<UserFolderFile>> list() const = 0;

    /// Writes the bytes to the file of that name in the folder, flushed to disk, mode 0600.
    virtual QCoro::Task<void> write(QString name, QByteArray bytes,
                                    FolderWriteMode mode = FolderWriteMode::Replace) const = 0;

    /// Deletes the file (one that list() gave) from the folder.
    virtual QCoro::Task<void> deleteFile(UserFolderFile file) const = 0;
};

} // namespace quorin
