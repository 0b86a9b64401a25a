/*
 * Runs each folder operation inside its own bookmark access. withScope starts the access and picks
 * a descriptor-backed target when the host holds the folder, or a path-backed one otherwise. It
 * then runs the operation, releases the access, and only after that rethrows any failure or
 * returns the result. list, write and deleteFile differ only in the lambda they hand it.
 */
#include "core/platform/bookmarked_folder_target.h"

#include "core/platform/directory_folder_target.h"
#include "core/platform/held_folder_target.h"
#include "core/platform/secure_bookmark.h"
#include "core/storage/file_system_exception.h"

#include <exception>
#include <memory>
#include <type_traits>

namespace quorin {

namespace {

/// Opens access, runs the operation on the folder, and ends the access whether the operation
/// succeeded or failed. Every successful "start" is matched by exactly one "stop".
template <typename Operation>
auto withScope(QString bookmark, Operation operation)
    -> std::invoke_result_t<Operation, const UserFolderTarget&>
{
    using Result = typename std::invoke_result_t<Operation, const UserFolderTarget&>::value_type;
    // A bookmark that no longer opens throws before any access exists, so there is nothing to
    // release.
    const std::optional<BookmarkScope> scope = co_await SecureBookmark::start(std::move(bookmark));
    if (!scope)
        throw FileSystemException(BookmarkedFolderTarget::cannotAccessMessage, QString());

    // The host's own descriptor for this access when it keeps one; the reported path otherwise.
    std::unique_ptr<UserFolderTarget> folder;
    if (auto held = HeldFolders::find(scope->token))
        folder = std::make_unique<HeldFolderTarget>(std::move(held));
    else
        folder = std::make_unique<DirectoryFolderTarget>(scope->path);

    // Catching into an exception_ptr lets release be co_awaited outside the catch block, where
    // co_await is not allowed; without it a failing operation would leave the access open.
    std::exception_ptr failure;
    if constexpr (std::is_void_v<Result>) {
        try {
            co_await operation(*folder);
        } catch (...) {
            failure = std::current_exception();
        }
        co_await scope->release();
        if (failure)
            std::rethrow_exception(failure);
    } else {
        // Held in an optional so the result type needs no default constructor; it is only read
        // when no failure was caught.
        std::optional<Result> result;
        try {
            result.emplace(co_await operation(*folder));
        } catch (...) {
            failure = std::current_exception();
        }
        co_await scope->release();
        if (failure)
            std::rethrow_exception(failure);
        co_return std::move(*result);
    }
}

} // namespace

QCoro::Task<QList<UserFolderFile>> BookmarkedFolderTarget::list() const
{
    auto operation = [](const UserFolderTarget& folder) { return folder.list(); };
    co_return co_await withScope(bookmark_, std::move(operation));
}

QCoro::Task<void> BookmarkedFolderTarget::write(QString name, QByteArray bytes, FolderWriteMode mode) const
{
    auto operation = [name = std::move(name), bytes = std::move(bytes), mode](const UserFolderTarget& folder) {
        return folder.write(name, bytes, mode);
    };
    co_await withScope(bookmark_, std::move(operation));
}

QCoro::Task<void> BookmarkedFolderTarget::deleteFile(UserFolderFile file) const
{
    auto operation = [file = std::move(file)](const UserFolderTarget& folder) { return folder.deleteFile(file); };
    co_await withScope(bookmark_, std::move(operation));
}

} // namespace quorin
