#include "desktop_identity.h"
#include "main_window.h"
#include "openmp_thread_limit.h"
#include "reminder_agent_mode.h"
#include "scene_renderer.h"

#include "core/notifications/notification_service.h"
#include "core/notifications/reminder_hand_over.h"
#include "core/platform/local_zone_pin.h"
#include "core/platform/secret_store.h"

#include <QDBusConnection>
#include <QApplication>
#include <QQuickStyle>
#include <QCoroTask>

#include <cstdio>
#include <exception>
#include <memory>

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

// The app is the one scheduler while it runs: a running reminder agent hands the schedule back.
QCoro::Task<> takeOverReminders(quorin::ReminderHandOver& reminders)
{
    co_await quorin::NotificationService::instance().init();
    co_await reminders.takeOver();
}

} // namespace

int main(int argc, char* argv[])
{
    quorin::host::limitOpenMpThreads(argv);
    // First, while this is the only thread; the reminder agent reads local times too.
    quorin::LocalZonePin::pinAtStartup();
    if (quorin::host::wantsReminderAgent(argc, argv))
        return quorin::host::runReminderAgent(argc, argv);

    // A QApplication, not only a QGuiApplication: the file dialogs are Qt Widgets' QFileDialog.
    QApplication app(argc, argv);
    // Times made from now on follow a change of the system's zone as it happens.
    const std::unique_ptr<QObject> zoneWatch = quorin::LocalZonePin::watchSystemSetting();
    QGuiApplication::setOrganizationName(QStringLiteral("quorin"));
    QGuiApplication::setApplicationName(QStringLiteral("quorin"));
    quorin::host::applyDesktopIdentity();
    // The application ends when its last window closes.
    QGuiApplication::setQuitOnLastWindowClosed(true);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    quorin::host::chooseSceneRenderer();

    quorin::ReminderScheduleStore reminderStore(quorin::SecretStore::platform());
    quorin::ReminderHandOver reminders(QDBusConnection::sessionBus(), quorin::NotificationService::instance().scheduler(),
                                       reminderStore, quorin::WallClock::system());
    QCoro::Task<> tookOver = takeOverReminders(reminders);

    quorin::host::MainWindow mainWindow({.reminders = &reminders.keeper()});
    QCoro::Task<> started = startOrExit(mainWindow);
    const int code = QGuiApplication::exec();
    // After the event loop, not inside it: the schedule is written and the agent takes over.
    QCoro::waitFor(reminders.handBack(&quorin::ReminderHandOver::startAgentProcess));
    return code;
}
