#pragma once

#include "core/platform/held_folder.h"
#include "core/platform/user_folder_target.h"

#include <memory>

namespace quorin {

/// A UserFolderTarget over a folder descriptor the host holds: every operation goes through the
/// descriptor, never through the folder's path.
class HeldFolderTarget final : public UserFolderTarget
{
public:
    explicit HeldFolderTarget(std::shared_ptr<const HeldFolder> folder) : folder_(std::move(folder)) {}

    QCoro::Task<QList<UserFolderFile>> list() const override;
    QCoro::Task<void> write(QString name, QByteArray bytes,
                            FolderWriteMode mode = FolderWriteMode::Replace) const override;
    QCoro::Task<void> deleteFile(UserFolderFile file) const override;

private:
    std::shared_ptr<const HeldFolder> folder_;
};

} // namespace quorin
