/*
 * Builds the host window around a QML engine. start ties the engine's first created window to the
 * frame restored from the last run, saves that frame when the application is about to quit, and
 * exits with status 1 if the root object cannot be created. It then installs the channel handlers
 * and awaits the App's start-up. The window is held in a QPointer, so a window already destroyed
 * by quit time is skipped.
 */
#include "main_window.h"

#include "app_entry.h"
#include "channel_handlers.h"
#include "window_frame.h"

#include <QGuiApplication>
#include <QScreen>

namespace quorin::host {

MainWindow::MainWindow(HostParts parts, QObject* parent) : QObject(parent), parts_(parts) {}

QRect MainWindow::initialFrame()
{
    QRect available(0, 0, 1280, 860);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        available = screen->availableGeometry();
    // On a 1920 by 1040 area the frame is 1180 by 800; on a 1024 by 740 area it fills the whole
    // area.
    QRect frame(0, 0, qMin(1180, available.width()), qMin(800, available.height()));
    frame.moveCenter(available.center());
    return frame;
}

void MainWindow::restoreFrame(QQuickWindow& window)
{
    const std::optional<WindowFrame> saved = loadWindowFrame(windowFrameFilePath());
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    // A saved frame that overlaps no screen gives way to the centred initial frame.
    window.setGeometry(fitSavedFrame(saved ? std::optional(saved->geometry) : std::nullopt, screens, initialFrame()));
    if (saved && saved->maximized)
        window.setWindowStates(Qt::WindowMaximized);
}

QCoro::Task<> MainWindow::start()
{
    engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
    connect(&engine_, &QQmlApplicationEngine::objectCreated, this, [this](QObject* object) {
        auto* window = qobject_cast<QQuickWindow*>(object);
        // Only the first window created is restored and kept; any later one is ignored.
        if (!window || window_)
            return;
        window_ = window;
        restoreFrame(*window);
    });
    // The frame is kept once, as the run ends, whichever way the last window went.
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, [this] {
        if (window_)
            saveWindowFrame(windowFrameFilePath(), *window_);
    });
    connect(&engine_, &QQmlApplicationEngine::objectCreationFailed, qGuiApp,
            [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);

    // The handlers are in place before the App's code can call them.
    installChannelHandlers();
    co_await runApp(engine_, parts_);
}

} // namespace quorin::host
