#pragma once

#include "core/platform/user_folder_target.h"

#include <QString>

namespace quorin {

/// A UserFolderTarget over a plain folder path. write() creates the folder with its missing parents.
/// Each operation opens the folder once and works through that descriptor (openat, renameat,
/// unlinkat, never following a link at the last component), on the thread pool.
class DirectoryFolderTarget final : public UserFolderTarget
{
public:
    explicit DirectoryFolderTarget(QString path) : path_(std::move(path)) {}

    [[nodiscard]] const QString& path() const { return path_; }

    QCoro::Task<QList<UserFolderFile>> list() const override;
    QCoro::Task<void> write(QString name, QByteArray bytes,
                            FolderWriteMode mode = FolderWriteMode::Replace) const override;
    QCoro::Task<void> deleteFile(UserFolderFile file) const override;

private:
    QString path_;
};

} // namespace quorin
