#pragma once

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <optional>

namespace quorin {

/// Copies secrets to the system clipboard and clears them again 45 s after the last such copy,
/// unless the clipboard holds something else by then. One pending clear for the whole process.
class ClipboardGuard
{
public:
    static constexpr int clearAfterSeconds = 45;

    /// Puts the text on the clipboard, marked as secret for clipboard managers, and restarts the
    /// clear timer. Needs the QGuiApplication; runs on its thread.
    static QCoro::Task<> copySensitive(QString text);

    /// Time until the pending clear, or none when no clear is pending.
    [[nodiscard]] static std::optional<std::chrono::milliseconds> pendingClearIn();

    /// Tests shorten the delay so that a clear can be watched without waiting 45 s.
    static void setClearDelayForTests(std::chrono::milliseconds delay);
};

} // namespace quorin
