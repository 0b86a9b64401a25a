/*
 * Builds the user-folder backup picker on top of UserFolderPicker. The dialog and the title are
 * fetched anew at each pick rather than held, and a missing dialog ends the choice as if the user
 * had cancelled it. Resolving a bookmark goes straight to UserFolderPicker.
 */
#include "core/backup/auto_backup_folder_picker.h"

#include "core/platform/user_folder_picker.h"
#include "core/platform/user_folder_target.h"

namespace quorin {

namespace {

class UserAutoBackupFolderPicker final : public AutoBackupFolderPicker
{
public:
    UserAutoBackupFolderPicker(std::function<FolderDialog*()> dialog, std::function<QString()> title)
        : dialog_(std::move(dialog)), title_(std::move(title))
    {
    }

    QCoro::Task<std::optional<UserFolder>> pick(QString currentFolder) override
    {
        // Either an empty function or one that returns null gives no dialog, so pick returns no
        // folder at once instead of waiting.
        FolderDialog* dialog = dialog_ ? dialog_() : nullptr;
        if (!dialog)
            co_return std::nullopt;
        // Made before the await: GCC 12 mishandles a conditional's temporary among a co_await's arguments.
        QString title = title_ ? title_() : QString();
        co_return co_await UserFolderPicker::pick(*dialog, QStringLiteral("QuorinBackups"), std::move(title),
                                                  std::move(currentFolder));
    }

    QCoro::Task<std::unique_ptr<UserFolderTarget>> resolve(QString bookmark) override
    {
        co_return co_await UserFolderPicker::resolve(std::move(bookmark));
    }

private:
    // Either function may be empty, and pick checks each before calling it.
    std::function<FolderDialog*()> dialog_;
    std::function<QString()> title_;
};

} // namespace

std::shared_ptr<AutoBackupFolderPicker> AutoBackupFolderPicker::userFolders(std::function<FolderDialog*()> dialog,
                                                                           std::function<QString()> title)
{
    return std::make_shared<UserAutoBackupFolderPicker>(std::move(dialog), std::move(title));
}

} // namespace quorin
