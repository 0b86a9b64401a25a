#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace quorin {

/// The platform's save dialog. The app shell provides the real one; tests hand in their own.
class SaveFileDialog
{
public:
    virtual ~SaveFileDialog() = default;

    /// Asks the user where to save; the chosen path, or none when the dialog was cancelled.
    virtual QCoro::Task<std::optional<QString>> askSavePath(QString title, QString proposedName) = 0;

    /// The dialog of the running application, or null before the shell installed one.
    [[nodiscard]] static SaveFileDialog* installed();
    /// The shell installs its dialog at start-up (null uninstalls); it must outlive its use.
    static void install(SaveFileDialog* dialog);
};

} // namespace quorin
