#pragma once

#include <QString>

namespace quorin {

/// A folder the user chose: the host's bookmark text to store, and the path at the moment of choice.
struct UserFolder
{
    QString bookmark;
    QString path;

    friend bool operator==(const UserFolder&, const UserFolder&) = default;
};

/// A file directly in a user folder.
struct UserFolderFile
{
    /// The file's full path.
    QString path;
    /// Its last path segment.
    QString name;

    /// "UserFolderFile(name)".
    [[nodiscard]] QString toString() const { return QStringLiteral("UserFolderFile(") + name + u')'; }

    friend bool operator==(const UserFolderFile&, const UserFolderFile&) = default;
};

} // namespace quorin
