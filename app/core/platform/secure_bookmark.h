#pragma once

#include "core/platform/bookmark_scope.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace quorin {

/// The client of the host's channel "quorin/secure_bookmark". A platform failure reply or a missing
/// handler gives none (create, start) or nothing (stop); a reply of the wrong shape is raised as
/// std::runtime_error.
class SecureBookmark
{
public:
    static inline const QString channelName = QStringLiteral("quorin/secure_bookmark");

    /// The bookmark text of the folder at path, or none.
    static QCoro::Task<std::optional<QString>> create(QString path);
    /// Opens access to the bookmarked folder, or none when it can no longer be opened.
    static QCoro::Task<std::optional<BookmarkScope>> start(QString bookmark);
    static QCoro::Task<void> stop(QString token);
};

} // namespace quorin
