#include "core/platform/user_folder_picker.h"

#include "core/platform/bookmarked_folder_target.h"
#include "core/platform/folder_dialog.h"
#include "core/platform/secure_bookmark.h"

namespace quorin {

QCoro::Task<std::optional<UserFolder>> UserFolderPicker::pick(FolderDialog& dialog, QString suggestedName,
                                                              QString title, QString currentFolder)
{
    // The desktop dialog shows no proposed name: the choice of folder is wholly the user's.
    Q_UNUSED(suggestedName);
    const std::optional<QString> chosen = co_await dialog.askFolderPath(std::move(title), std::move(currentFolder));
    if (!chosen)
        co_return std::nullopt;
    const std::optional<QString> bookmark = co_await SecureBookmark::create(*chosen);
    if (!bookmark)
        co_return std::nullopt;
    co_return UserFolder{*bookmark, *chosen};
}

QCoro::Task<std::unique_ptr<UserFolderTarget>> UserFolderPicker::resolve(QString bookmark)
{
    if (bookmark.isEmpty())
        co_return std::unique_ptr<UserFolderTarget>{};
    const std::optional<BookmarkScope> scope = co_await SecureBookmark::start(bookmark);
    if (!scope)
        co_return std::unique_ptr<UserFolderTarget>{};
    // Only a test open: each later operation opens its own access.
    co_await scope->release();
    co_return std::make_unique<BookmarkedFolderTarget>(std::move(bookmark));
}

} // namespace quorin
