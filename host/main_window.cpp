#include "main_window.h"

#include "app_entry.h"
#include "channel_handlers.h"

#include <QGuiApplication>
#include <QScreen>

namespace quorin::host {

MainWindow::MainWindow(QObject* parent) : QObject(parent) {}

QRect MainWindow::initialFrame()
{
    QRect available(0, 0, 1280, 860);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        available = screen->availableGeometry();
    QRect frame(0, 0, qMin(1180, available.width()), qMin(800, available.height()));
    frame.moveCenter(available.center());
    return frame;
}

QCoro::Task<> MainWindow::start()
{
    engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
    const QRect frame = initialFrame();
    connect(&engine_, &QQmlApplicationEngine::objectCreated, this, [this, frame](QObject* object) {
        auto* window = qobject_cast<QQuickWindow*>(object);
        if (!window || window_)
            return;
        window_ = window;
        window->setGeometry(frame);
    });
    connect(&engine_, &QQmlApplicationEngine::objectCreationFailed, qGuiApp,
            [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);

    // The handlers are in place before the App's code can call them.
    installChannelHandlers();
    co_await runApp(engine_);
}

} // namespace quorin::host
