#include "core/notifications/reminder_hand_over.h"

#include "core/notifications/reminder_agent.h"
#include "core/platform/local_zone_pin.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QProcess>
#include <QDBusPendingCallWatcher>
#include <QCoroSignal>

#include <cstdio>
#include <exception>

namespace quorin {

ReminderHandOver::ReminderHandOver(QDBusConnection bus, ReminderScheduler& scheduler, ReminderScheduleStore& store,
                                   WallClock& clock, QObject* parent)
    : QObject(parent)
    , bus_(std::move(bus))
    , scheduler_(scheduler)
    , store_(store)
    , clock_(clock)
    , keeper_(scheduler, store, clock)
{
}

QCoro::Task<> ReminderHandOver::takeOver()
{
    if (bus_.isConnected()) {
        QDBusConnectionInterface* names = bus_.interface();
        if (names->isServiceRegistered(ReminderAgent::serviceName)) {
            const QDBusMessage call = QDBusMessage::createMethodCall(
                ReminderAgent::serviceName, ReminderAgent::objectPath, ReminderAgent::interfaceName,
                QStringLiteral("HandOver"));
            // An agent that does not answer in time has stopped; its file is what it last wrote.
            QDBusPendingCallWatcher watcher(bus_.asyncCall(call, handOverTimeoutMs));
            co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
        }
        // Queued: an agent that has just answered may not have let go of the name yet. While the
        // app holds it, an agent started at login ends at once.
        names->registerService(ReminderAgent::serviceName, QDBusConnectionInterface::QueueService,
                               QDBusConnectionInterface::DontAllowReplacement);
    }
    try {
        const std::optional<ReminderScheduleStore::Loaded> loaded = co_await store_.load();
        // A pass from the open vault has already rebuilt the schedule: the stored one is older.
        if (loaded && !scheduler_.touched())
            scheduler_.restore(loaded->reminders, ReminderAgent::showDueSince(loaded->savedAt, clock_.now()));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "quorin: the reminder schedule could not be read: %s\n", failure.what());
    }
    keeper_.start();
}

QCoro::Task<> ReminderHandOver::handBack(std::function<void()> startAgent)
{
    keeper_.stop();
    scheduler_.setPaused(true);
    co_await keeper_.flush();
    if (bus_.isConnected())
        bus_.interface()->unregisterService(ReminderAgent::serviceName);
    if (!scheduler_.saved().isEmpty() && startAgent)
        startAgent();
}

void ReminderHandOver::startAgentProcess()
{
    if (!startDetachedProcess(QCoreApplication::applicationFilePath(), {QStringLiteral("--reminders")}))
        std::fprintf(stderr, "quorin: the reminder agent could not be started\n");
}

bool ReminderHandOver::startDetachedProcess(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // Not the TZ pinned here: the agent runs for days and must see the zone the system names then.
    process.setProcessEnvironment(LocalZonePin::userEnvironment());
    return process.startDetached();
}

} // namespace quorin
