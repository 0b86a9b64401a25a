#pragma once

// The host's one main window: it starts the UI engine, installs the channel handlers, then runs the
// App's start-up, which loads the App's QML root into the window. The window opens with the frame of
// the last run (else centred on the primary screen); the host keeps no data of its own.

#include "app_entry.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRect>

namespace quorin::host {

class MainWindow : public QObject
{
    Q_OBJECT

public:
    explicit MainWindow(HostParts parts = {}, QObject* parent = nullptr);

    /// Engine, channels, then the App's start-up; done once the root window exists.
    QCoro::Task<> start();

    [[nodiscard]] QQuickWindow* window() const { return window_; }
    [[nodiscard]] QQmlApplicationEngine& engine() { return engine_; }

    /// The frame a new window opens with: centred on the primary screen, at most 1180 by 800.
    [[nodiscard]] static QRect initialFrame();

private:
    void restoreFrame(QQuickWindow& window);

    HostParts parts_;
    QQmlApplicationEngine engine_;
    QPointer<QQuickWindow> window_;
};

} // namespace quorin::host
