#pragma once

// The two life-cycle events the auto-lock acts on. The application is "paused" when it is no
// longer visible: its window minimised or hidden, or the session's screen locked. Losing the focus
// is not a pause: the desktop's own file dialog, a polkit prompt or a click on another window
// leave the window shown. "Resumed" is the window shown again on an unlocked screen. Repeated
// signals within one stay away give one pause, so the pause moment is the moment it went away.

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace quorin {

class SessionLockWatcher;

class AppLifecycle : public QObject
{
    Q_OBJECT

public:
    explicit AppLifecycle(QObject* parent = nullptr);

    /// Follows the window's visibility (null: no window, counted as shown).
    void watch(QWindow* window);
    /// Follows the session's screen lock (not owned; null: never locked).
    void watchSession(SessionLockWatcher* session);

    /// Feeds one observation; emits paused or resumed when the visible state changes.
    void update(QWindow::Visibility visibility, bool sessionLocked);

    [[nodiscard]] bool visible() const { return visible_; }

Q_SIGNALS:
    void paused();
    void resumed();

private:
    void refresh();

    QPointer<QWindow> window_;
    QPointer<SessionLockWatcher> session_;
    bool visible_ = true;
};

} // namespace quorin
