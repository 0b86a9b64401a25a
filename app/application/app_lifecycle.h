#pragma once

// The two life-cycle events the auto-lock acts on, from what the desktop tells a window: the
// application is "paused" when it loses activation or its window is minimised or hidden, and
// "resumed" when it is active again with its window shown. Repeated signals within one stay in the
// background give one pause, so the pause moment is the moment the application left the front.
// While a native file dialog is open the desktop reports the application inactive, though the user
// is choosing a file for it: that counts as the front, and so does the moment after it closes,
// until the desktop has given the focus back.

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace quorin {

class AppLifecycle : public QObject
{
    Q_OBJECT

public:
    explicit AppLifecycle(QObject* parent = nullptr);

    /// Follows the application's state and the window's visibility (null: the application only).
    void watch(QWindow* window);

    /// Feeds one observation; emits paused or resumed when the foreground state changes.
    void update(bool applicationActive, QWindow::Visibility visibility, bool nativeDialogShown = false);

    [[nodiscard]] bool inForeground() const { return foreground_; }

Q_SIGNALS:
    void paused();
    void resumed();

private:
    void refresh();

    QPointer<QWindow> window_;
    bool foreground_ = true;
    bool nativeDialogShown_ = false;
    bool awaitingFocus_ = false;
    bool lastActive_ = true;
    QWindow::Visibility lastVisibility_ = QWindow::Windowed;
};

} // namespace quorin
