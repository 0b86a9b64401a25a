#pragma once

// The two life-cycle events the auto-lock acts on, from what the desktop tells a window: the
// application is "paused" when it loses activation or its window is minimised or hidden, and
// "resumed" when it is active again with its window shown. Repeated signals within one stay in the
// background give one pause, so the pause moment is the moment the application left the front.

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
    void update(bool applicationActive, QWindow::Visibility visibility);

    [[nodiscard]] bool inForeground() const { return foreground_; }

Q_SIGNALS:
    void paused();
    void resumed();

private:
    void refresh();

    QPointer<QWindow> window_;
    bool foreground_ = true;
};

} // namespace quorin
