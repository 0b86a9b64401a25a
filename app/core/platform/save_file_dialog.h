#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace quorin {

/// The platform's save dialog. The application's dialog host is the real one and is handed to
/// each caller; tests hand in their own.
class SaveFileDialog
{
public:
    virtual ~SaveFileDialog() = default;

    /// Asks the user where to save; the chosen path, or none when the dialog was cancelled.
    virtual QCoro::Task<std::optional<QString>> askSavePath(QString title, QString proposedName) = 0;
};

} // namespace quorin
