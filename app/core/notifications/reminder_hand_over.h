#pragma once

// The app's side of the one-scheduler rule. At start the app asks a running reminder agent for the
// schedule back (HandOver), takes the name org.quorin.Reminders and fires the stored schedule
// itself, before any unlock; while it runs it keeps the schedule written. When it quits it writes
// the schedule, gives up the name and starts the agent.

#include "core/notifications/reminder_schedule_keeper.h"
#include "core/notifications/reminder_schedule_store.h"
#include "core/notifications/reminder_scheduler.h"
#include "core/platform/wall_clock.h"

#include <QDBusConnection>
#include <QObject>
#include <QCoroTask>

#include <functional>

namespace quorin {

class ReminderHandOver : public QObject
{
    Q_OBJECT

public:
    /// How long the app waits for a running agent to hand the schedule back.
    static constexpr int handOverTimeoutMs = 10'000;

    ReminderHandOver(QDBusConnection bus, ReminderScheduler& scheduler, ReminderScheduleStore& store,
                     WallClock& clock, QObject* parent = nullptr);

    /// Asks a running agent to stop and hand back, takes the name (queued behind the agent until
    /// it lets go), and loads the stored schedule unless the app has already scheduled from an
    /// open vault. Failures (no bus, no keychain) leave the app's own schedule as it is.
    QCoro::Task<> takeOver();
    /// Writes the schedule, gives up the name and, when anything is pending, calls startAgent.
    QCoro::Task<> handBack(std::function<void()> startAgent);

    /// Starts "quorin --reminders" detached from this process.
    static void startAgentProcess();
    /// Starts program detached from this process, in the environment the user gave this process
    /// (the agent pins its own local zone when it starts); false when it could not be started.
    static bool startDetachedProcess(const QString& program, const QStringList& arguments);

    [[nodiscard]] ReminderScheduleKeeper& keeper() { return keeper_; }

private:
    QDBusConnection bus_;
    ReminderScheduler& scheduler_;
    ReminderScheduleStore& store_;
    WallClock& clock_;
    ReminderScheduleKeeper keeper_;
};

} // namespace quorin
