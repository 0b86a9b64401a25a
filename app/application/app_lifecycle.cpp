#include "application/app_lifecycle.h"

#include "core/platform/session_lock_watcher.h"

namespace quorin {

AppLifecycle::AppLifecycle(QObject* parent) : QObject(parent) {}

void AppLifecycle::watch(QWindow* window)
{
    if (window_)
        window_->disconnect(this);
    window_ = window;
    if (window)
        connect(window, &QWindow::visibilityChanged, this, &AppLifecycle::refresh);
}

void AppLifecycle::watchSession(SessionLockWatcher* session)
{
    if (session_)
        session_->disconnect(this);
    session_ = session;
    if (session)
        connect(session, &SessionLockWatcher::lockedChanged, this, &AppLifecycle::refresh);
}

void AppLifecycle::refresh()
{
    update(window_ ? window_->visibility() : QWindow::Windowed, session_ && session_->locked());
}

void AppLifecycle::update(QWindow::Visibility visibility, bool sessionLocked)
{
    const bool shown = visibility != QWindow::Minimized && visibility != QWindow::Hidden;
    const bool visible = shown && !sessionLocked;
    if (visible == visible_)
        return;
    visible_ = visible;
    if (visible)
        Q_EMIT resumed();
    else
        Q_EMIT paused();
}

} // namespace quorin
