#pragma once

// The auto-lock observer below the application object and above the root switch: it remembers when
// the open vault stopped being visible (its window minimised or hidden, or the session's screen
// locked; not a focus change) and asks for a lock by the auto-lock setting. It lives for the whole
// run, so the pause moment survives every change of status.

#include "application/app_lifecycle.h"
#include "core/util/clock.h"

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace quorin {

class SessionLockWatcher;

class AutoLockObserverState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    /// The window whose visibility counts as the application's life cycle (with the screen's lock).
    Q_PROPERTY(QWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    /// Whether the vault is open now (read at each event).
    Q_PROPERTY(bool unlocked READ unlocked WRITE setUnlocked NOTIFY unlockedChanged)
    /// The auto-lock setting now: -1 never, 0 at once, else minutes (read at each event).
    Q_PROPERTY(int autoLockMinutes READ autoLockMinutes WRITE setAutoLockMinutes NOTIFY autoLockMinutesChanged)
    /// Whether a pause moment is recorded.
    Q_PROPERTY(bool paused READ hasPausedAt NOTIFY pausedAtChanged)

public:
    explicit AutoLockObserverState(QObject* parent = nullptr);

    [[nodiscard]] QWindow* window() const { return window_; }
    void setWindow(QWindow* window);
    [[nodiscard]] bool unlocked() const { return unlocked_; }
    void setUnlocked(bool unlocked);
    [[nodiscard]] int autoLockMinutes() const { return autoLockMinutes_; }
    void setAutoLockMinutes(int minutes);

    /// The monotonic clock the pause moment is read from (tests pass a ManualClock; it must outlive this).
    void setClock(const Clock& clock) { clock_ = &clock; }

    /// The application is no longer visible.
    Q_INVOKABLE void onPaused();
    /// The application is visible and in front again.
    Q_INVOKABLE void onResumed();

    [[nodiscard]] std::optional<Clock::Instant> pausedAt() const { return pausedAt_; }
    [[nodiscard]] bool hasPausedAt() const { return pausedAt_.has_value(); }

Q_SIGNALS:
    /// The vault should lock now (the QML side calls VaultController::lock).
    void lockRequested();
    void windowChanged();
    void unlockedChanged();
    void autoLockMinutesChanged();
    void pausedAtChanged();

private:
    void setPausedAt(std::optional<Clock::Instant> at);

    AppLifecycle lifecycle_;
    QPointer<QWindow> window_;
    /// The desktop session's screen lock, followed from the first window on.
    SessionLockWatcher* session_ = nullptr;
    const Clock* clock_;
    bool unlocked_ = false;
    int autoLockMinutes_ = 5;
    std::optional<Clock::Instant> pausedAt_;
};

} // namespace quorin
