#pragma once

#include <QCoroTask>
#include <QString>

namespace quorin {

/// One open access to a bookmarked folder, from the host's "start" to release().
struct BookmarkScope
{
    /// The host's token for this access.
    QString token;
    /// The folder's path as the host reports it now.
    QString path;

    /// Ends the access ("stop" with the token).
    [[nodiscard]] QCoro::Task<void> release() const;

    friend bool operator==(const BookmarkScope&, const BookmarkScope&) = default;
};

} // namespace quorin
