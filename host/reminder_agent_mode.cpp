#include "reminder_agent_mode.h"

#include "core/notifications/reminder_agent.h"
#include "core/platform/dbus_notification_presenter.h"
#include "core/platform/local_zone_pin.h"
#include "core/platform/secret_store.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <cstring>
#include <memory>

namespace quorin::host {

namespace {

QCoro::Task<> startOrQuit(ReminderAgent& agent)
{
    // Another scheduler holds the name (the app, or an agent already running): nothing to do.
    if (!co_await agent.start())
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

} // namespace

bool wantsReminderAgent(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--reminders") == 0)
            return true;
    }
    return false;
}

int runReminderAgent(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The agent runs for days: its times follow a change of the system's zone.
    const std::unique_ptr<QObject> zoneWatch = LocalZonePin::watchSystemSetting();
    QCoreApplication::setOrganizationName(QStringLiteral("quorin"));
    QCoreApplication::setApplicationName(QStringLiteral("quorin"));

    DBusNotificationPresenter presenter;
    ReminderScheduleStore store(SecretStore::platform());
    ReminderAgent agent(QDBusConnection::sessionBus(), store, WallClock::system(), presenter);
    QObject::connect(&agent, &ReminderAgent::finished, &app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    QCoro::Task<> started = startOrQuit(agent);
    return QCoreApplication::exec();
}

} // namespace quorin::host
