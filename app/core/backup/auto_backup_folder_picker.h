#pragma once

#include "core/platform/user_folder.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quorin {

class FolderDialog;
class UserFolderTarget;

/// The folder of the automatic backups: chosen by the user, opened again from its bookmark.
class AutoBackupFolderPicker
{
public:
    virtual ~AutoBackupFolderPicker() = default;

    /// Shows the folder chooser, opened in the folder in use (its path) when there is one; none
    /// when cancelled.
    virtual QCoro::Task<std::optional<UserFolder>> pick(QString currentFolder) = 0;
    /// A target over the stored bookmark; none when the folder no longer opens.
    virtual QCoro::Task<std::unique_ptr<UserFolderTarget>> resolve(QString bookmark) = 0;

    /// The user's folders through the given folder dialog (looked up at each choice, as the dialog
    /// host comes with the window); no dialog counts as a cancelled choice. The title is asked for
    /// at each choice too, in the language then shown.
    [[nodiscard]] static std::shared_ptr<AutoBackupFolderPicker> userFolders(std::function<FolderDialog*()> dialog,
                                                                             std::function<QString()> title = {});
};

} // namespace quorin
