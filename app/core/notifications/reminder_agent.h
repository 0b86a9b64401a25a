#pragma once

// The reminder agent: the quorin program in its reminders-only mode ("quorin --reminders", no
// window), started from XDG autostart at login and by the app when it quits. It fires the sealed
// schedule while the app is closed. Exactly one scheduler runs at a time: whoever owns the
// well-known name org.quorin.Reminders on the session bus. The agent takes the name only when it is
// free and gives it up when the app asks for the schedule back (HandOver).

#include "core/notifications/reminder_schedule_keeper.h"
#include "core/notifications/reminder_schedule_store.h"
#include "core/notifications/reminder_scheduler.h"
#include "core/platform/notification_presenter.h"
#include "core/platform/wall_clock.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QCoroTask>

#include <chrono>

namespace quorin {

class ReminderAgent : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.quorin.Reminders")

public:
    static inline const QString serviceName = QStringLiteral("org.quorin.Reminders");
    static inline const QString objectPath = QStringLiteral("/org/quorin/Reminders");
    static inline const QString interfaceName = QStringLiteral("org.quorin.Reminders");
    /// A schedule written this recently was handed over by a running scheduler: all of it is
    /// still owed (a running scheduler keeps only what it has not shown), and what is due is shown
    /// at once. An older one was left when nothing ran: what fell due meanwhile counts as missed.
    static constexpr std::chrono::seconds handOverWindow{60};

    ReminderAgent(QDBusConnection bus, ReminderScheduleStore& store, WallClock& clock,
                  NotificationPresenter& presenter, QObject* parent = nullptr);
    ~ReminderAgent() override;

    /// Takes the name, loads the schedule and fires it. False when another scheduler holds the
    /// name (the app or another agent): this one has nothing to do.
    QCoro::Task<bool> start();

    /// Waits between attempts to read the keychain, which may not be open yet at login.
    void setKeychainRetry(int attempts, std::chrono::milliseconds wait);

    [[nodiscard]] ReminderScheduler& scheduler() { return scheduler_; }
    [[nodiscard]] ReminderScheduleKeeper& keeper() { return keeper_; }

    /// The moment after which a loaded schedule's reminders are still shown (restore's since).
    [[nodiscard]] static QDateTime showDueSince(const QDateTime& savedAt, const QDateTime& now);

public Q_SLOTS:
    /// Stops firing, writes the schedule as it stands and gives up the name; replies once written.
    Q_SCRIPTABLE void HandOver(const QDBusMessage& message);

signals:
    /// The agent has nothing more to do: handed over, or nothing left to fire.
    void finished();

private:
    QCoro::Task<> load();
    QCoro::Task<> handOver();
    void finishIfEmpty();
    // Gives up the name, answers every HandOver call and reports finished.
    void end();

    QDBusConnection bus_;
    ReminderScheduleStore& store_;
    WallClock& clock_;
    ReminderScheduler scheduler_;
    ReminderScheduleKeeper keeper_;
    QList<QDBusMessage> handOverCalls_;
    bool loaded_ = false;
    bool haveSchedule_ = false;
    bool handingOver_ = false;
    bool done_ = false;
    int keychainAttempts_ = 20;
    std::chrono::milliseconds keychainWait_{15'000};
};

} // namespace quorin
