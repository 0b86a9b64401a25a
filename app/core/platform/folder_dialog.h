#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace quorin {

/// The platform's folder-choice dialog. The application's dialog host is the real one; tests hand
/// in their own.
class FolderDialog
{
public:
    virtual ~FolderDialog() = default;

    /// The chosen folder's path, or none when the dialog was cancelled. The dialog opens in
    /// startFolder when it is set and still there.
    virtual QCoro::Task<std::optional<QString>> askFolderPath(QString title, QString startFolder) = 0;
};

} // namespace quorin
