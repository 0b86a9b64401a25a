/*
 * Records when the open vault leaves the foreground and asks for a lock by the auto-lock setting.
 * AppLifecycle's paused and resumed signals reach onPaused and onResumed, which read the unlocked
 * flag, the minutes and the clock as they are at that moment.
 */
#include "application/auto_lock_observer_state.h"

#include "core/platform/session_lock_watcher.h"
#include "core/util/auto_lock.h"

namespace quorin {

AutoLockObserverState::AutoLockObserverState(QObject* parent) : QObject(parent), clock_(&Clock::steady())
{
    connect(&lifecycle_, &AppLifecycle::paused, this, &AutoLockObserverState::onPaused);
    connect(&lifecycle_, &AppLifecycle::resumed, this, &AutoLockObserverState::onResumed);
}

void AutoLockObserverState::setWindow(QWindow* window)
{
    if (window_ == window)
        return;
    window_ = window;
    lifecycle_.watch(window);
    // The session lock watcher is made once, at the first non-null window, and kept through later
    // window changes.
    if (window && !session_) {
        session_ = new SessionLockWatcher(this);
        lifecycle_.watchSession(session_);
    }
    Q_EMIT windowChanged();
}

void AutoLockObserverState::setUnlocked(bool unlocked)
{
    if (unlocked_ == unlocked)
        return;
    unlocked_ = unlocked;
    Q_EMIT unlockedChanged();
}

void AutoLockObserverState::setAutoLockMinutes(int minutes)
{
    if (autoLockMinutes_ == minutes)
        return;
    autoLockMinutes_ = minutes;
    Q_EMIT autoLockMinutesChanged();
}

void AutoLockObserverState::setPausedAt(std::optional<Clock::Instant> at)
{
    // Only a change between recorded and unrecorded notifies, since QML sees just the paused flag.
    const bool changed = at.has_value() != pausedAt_.has_value();
    pausedAt_ = at;
    if (changed)
        Q_EMIT pausedAtChanged();
}

void AutoLockObserverState::onPaused()
{
    if (!unlocked_)
        return;
    setPausedAt(clock_->now());
    // A setting of 0 locks at the pause itself, not at resume.
    if (autoLockMinutes_ == 0)
        Q_EMIT lockRequested();
}

void AutoLockObserverState::onResumed()
{
    if (unlocked_ && AutoLock::shouldLock(autoLockMinutes_, clock_->now(), pausedAt_))
        Q_EMIT lockRequested();
    setPausedAt(std::nullopt);
}

} // namespace quorin
