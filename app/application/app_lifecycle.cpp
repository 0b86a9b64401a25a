/*
 * Derives paused and resumed from the application's activation and its window's visibility. Both
 * sources call refresh, which reads the current state into update, and update emits only when the
 * combined foreground flag flips.
 */
#include "application/app_lifecycle.h"

#include <QGuiApplication>

namespace quorin {

AppLifecycle::AppLifecycle(QObject* parent) : QObject(parent)
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &AppLifecycle::refresh);
}

void AppLifecycle::watch(QWindow* window)
{
    if (window_)
        window_->disconnect(this);
    window_ = window;
    if (window)
        connect(window, &QWindow::visibilityChanged, this, &AppLifecycle::refresh);
}

void AppLifecycle::refresh()
{
    // With no window watched, Windowed stands in, so activation alone decides.
    update(QGuiApplication::applicationState() == Qt::ApplicationActive,
           window_ ? window_->visibility() : QWindow::Windowed);
}

void AppLifecycle::update(bool applicationActive, QWindow::Visibility visibility)
{
    const bool shown = visibility != QWindow::Minimized && visibility != QWindow::Hidden;
    const bool foreground = applicationActive && shown;
    if (foreground == foreground_)
        return;
    foreground_ = foreground;
    if (foreground)
        Q_EMIT resumed();
    else
        Q_EMIT paused();
}

} // namespace quorin
