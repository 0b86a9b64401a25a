#include "application/app_lifecycle.h"

#include "widgets/desktop_file_dialog.h"

#include <QGuiApplication>

namespace quorin {

AppLifecycle::AppLifecycle(QObject* parent) : QObject(parent)
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &AppLifecycle::refresh);
    connect(&NativeDialogPresence::instance(), &NativeDialogPresence::changed, this, &AppLifecycle::refresh);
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
    update(QGuiApplication::applicationState() == Qt::ApplicationActive,
           window_ ? window_->visibility() : QWindow::Windowed, NativeDialogPresence::instance().shown());
}

void AppLifecycle::update(bool applicationActive, QWindow::Visibility visibility, bool nativeDialogShown)
{
    // A native dialog that has just closed hands the focus back to the window a moment later: until
    // the desktop reports something new, the application stays in front.
    if (nativeDialogShown_ && !nativeDialogShown && !applicationActive)
        awaitingFocus_ = true;
    else if (applicationActive != lastActive_ || visibility != lastVisibility_)
        awaitingFocus_ = false;
    nativeDialogShown_ = nativeDialogShown;
    lastActive_ = applicationActive;
    lastVisibility_ = visibility;

    const bool shown = visibility != QWindow::Minimized && visibility != QWindow::Hidden;
    const bool foreground = (applicationActive || nativeDialogShown || awaitingFocus_) && shown;
    if (foreground == foreground_)
        return;
    foreground_ = foreground;
    if (foreground)
        Q_EMIT resumed();
    else
        Q_EMIT paused();
}

} // namespace quorin
