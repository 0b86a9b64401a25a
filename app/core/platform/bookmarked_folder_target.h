#pragma once

#include "core/platform/user_folder_target.h"

#include <QString>

#include <functional>
#include <memory>

namespace quorin {

class HeldFolder;

/// A UserFolderTarget over a stored bookmark text: every operation opens its own access to the
/// folder, runs inside it and closes it again, whether the operation succeeds or fails. When the
/// host holds the folder's descriptor for the access (see HeldFolders), the operation works
/// through that descriptor, so a folder swapped for another or for a link meanwhile is not written.
class BookmarkedFolderTarget final : public UserFolderTarget
{
public:
    explicit BookmarkedFolderTarget(QString bookmark) : bookmark_(std::move(bookmark)) {}

    [[nodiscard]] const QString& bookmark() const { return bookmark_; }

    QCoro::Task<QList<UserFolderFile>> list() const override;
    QCoro::Task<void> write(QString name, QByteArray bytes,
                            FolderWriteMode mode = FolderWriteMode::Replace) const override;
    QCoro::Task<void> deleteFile(UserFolderFile file) const override;

    /// The message of the failure when the bookmark no longer opens.
    static inline const QString cannotAccessMessage = QStringLiteral("폴더에 접근할 수 없습니다");

private:
    QString bookmark_;
};

} // namespace quorin
