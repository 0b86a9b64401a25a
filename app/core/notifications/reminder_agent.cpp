#include "core/notifications/reminder_agent.h"

#include <QDBusConnectionInterface>
#include <QTimeZone>
#include <QCoroTimer>

#include <cstdio>
#include <exception>

namespace quorin {

ReminderAgent::ReminderAgent(QDBusConnection bus, ReminderScheduleStore& store, WallClock& clock,
                             NotificationPresenter& presenter, QObject* parent)
    : QObject(parent)
    , bus_(std::move(bus))
    , store_(store)
    , clock_(clock)
    , scheduler_(clock, presenter)
    , keeper_(scheduler_, store, clock)
{
    const QTimeZone zone(QTimeZone::systemTimeZoneId());
    scheduler_.setTimeZone(zone.isValid() ? zone : QTimeZone::utc());
    // Paused until the name is ours and the schedule loaded.
    scheduler_.setPaused(true);
    connect(&scheduler_, &ReminderScheduler::changed, this, &ReminderAgent::finishIfEmpty, Qt::QueuedConnection);
}

ReminderAgent::~ReminderAgent()
{
    bus_.unregisterObject(objectPath);
}

void ReminderAgent::setKeychainRetry(int attempts, std::chrono::milliseconds wait)
{
    keychainAttempts_ = std::max(1, attempts);
    keychainWait_ = wait;
}

QDateTime ReminderAgent::showDueSince(const QDateTime& savedAt, const QDateTime& now)
{
    if (savedAt.isValid() && savedAt <= now && savedAt.secsTo(now) <= handOverWindow.count())
        return QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc());
    return now;
}

QCoro::Task<bool> ReminderAgent::start()
{
    if (!bus_.isConnected())
        co_return false;
    if (!bus_.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots))
        co_return false;
    // Never queued and never replaced: while the app or another agent holds the name, this one
    // ends; the app takes the name back only through HandOver.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus_.interface()->registerService(
        serviceName, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        bus_.unregisterObject(objectPath);
        co_return false;
    }
    co_await load();
    co_return !done_;
}

QCoro::Task<> ReminderAgent::load()
{
    std::optional<ReminderScheduleStore::Loaded> loaded;
    for (int attempt = 1;; ++attempt) {
        try {
            loaded = co_await store_.load();
            break;
        } catch (const std::exception& failure) {
            if (attempt >= keychainAttempts_ || !handOverCalls_.isEmpty()) {
                std::fprintf(stderr, "quorin: the reminder schedule could not be read: %s\n", failure.what());
                break;
            }
        }
        co_await QCoro::sleepFor(keychainWait_);
    }
    loaded_ = true;
    haveSchedule_ = loaded.has_value();
    if (loaded) {
        // Still paused when the app asked meanwhile: then nothing is shown here.
        scheduler_.setPaused(!handOverCalls_.isEmpty());
        scheduler_.restore(loaded->reminders, showDueSince(loaded->savedAt, clock_.now()));
    }
    if (!handOverCalls_.isEmpty()) {
        co_await handOver();
        co_return;
    }
    keeper_.start();
    finishIfEmpty();
}

void ReminderAgent::HandOver(const QDBusMessage& message)
{
    message.setDelayedReply(true);
    handOverCalls_.append(message);
    if (!loaded_ || handingOver_)
        return;
    QCoro::Task<> task = handOver();
    Q_UNUSED(task);
}

QCoro::Task<> ReminderAgent::handOver()
{
    handingOver_ = true;
    // From here on this agent shows nothing; the schedule is written as it stands. A schedule
    // that could not be read is left in its file as it was.
    scheduler_.setPaused(true);
    keeper_.stop();
    if (haveSchedule_)
        co_await keeper_.flush();
    end();
}

void ReminderAgent::finishIfEmpty()
{
    if (!loaded_ || handingOver_ || done_ || !scheduler_.saved().isEmpty())
        return;
    // Nothing left to fire: the emptied schedule is written before the agent goes, or a new agent
    // would show the last reminders again; that is the hand-over's own ending.
    QCoro::Task<> task = handOver();
    Q_UNUSED(task);
}

void ReminderAgent::end()
{
    bus_.interface()->unregisterService(serviceName);
    const QList<QDBusMessage> calls = std::exchange(handOverCalls_, {});
    for (const QDBusMessage& call : calls)
        bus_.send(call.createReply());
    if (!done_) {
        done_ = true;
        emit finished();
    }
}

} // namespace quorin
