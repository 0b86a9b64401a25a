#include "main_window.h"

#include "core/platform/local_zone_pin.h"

#include <QGuiApplication>
#include <QQuickStyle>

#include <cstdio>
#include <exception>

namespace {

// A start-up that fails leaves no usable window: say why and end with an error code.
QCoro::Task<> startOrExit(quorin::host::MainWindow& mainWindow)
{
    try {
        co_await mainWindow.start();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "quorin: start-up failed: %s\n", failure.what());
        QMetaObject::invokeMethod(qGuiApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // First, while this is the only thread.
    quorin::LocalZonePin::pinAtStartup();
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("quorin"));
    QGuiApplication::setApplicationName(QStringLiteral("quorin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quorin"));
    // The application ends when its last window closes.
    QGuiApplication::setQuitOnLastWindowClosed(true);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    quorin::host::MainWindow mainWindow;
    QCoro::Task<> started = startOrExit(mainWindow);
    return QGuiApplication::exec();
}
