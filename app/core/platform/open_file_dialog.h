#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace quorin {

/// The platform's file-open dialog for one file, without a type filter. The app shell provides the
/// real one; tests hand in their own.
class OpenFileDialog
{
public:
    virtual ~OpenFileDialog() = default;

    /// The chosen file's path, or none when the dialog was cancelled or closed from outside.
    virtual QCoro::Task<std::optional<QString>> askOpenPath(QString title) = 0;
};

} // namespace quorin
