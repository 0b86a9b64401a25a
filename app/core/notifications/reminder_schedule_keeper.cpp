/*
 * Turns scheduler changes into store writes. Each change restarts a single-shot delay while
 * running; its timeout marks the schedule dirty and starts a write loop unless one already runs.
 * The loop saves the scheduler's current list until nothing changed during a save, keeps the last
 * failure, and emits written. flush skips the delay and waits for that loop.
 */
#include "core/notifications/reminder_schedule_keeper.h"

#include <QCoroSignal>

#include <cstdio>
#include <exception>
#include <string>

namespace quorin {

ReminderScheduleKeeper::ReminderScheduleKeeper(ReminderScheduler& scheduler, ReminderScheduleStore& store,
                                               WallClock& clock, QObject* parent)
    : QObject(parent)
    , scheduler_(scheduler)
    , store_(store)
    , clock_(clock)
{
    delay_.setSingleShot(true);
    delay_.setInterval(std::chrono::milliseconds(200));
    connect(&delay_, &QTimer::timeout, this, &ReminderScheduleKeeper::startWriting);
    // Each change restarts the timer, so a burst of changes closer together than the delay ends in
    // one write.
    connect(&scheduler_, &ReminderScheduler::changed, this, [this] {
        if (running_)
            delay_.start();
    });
}

void ReminderScheduleKeeper::start()
{
    running_ = true;
}

void ReminderScheduleKeeper::stop()
{
    running_ = false;
    delay_.stop();
}

void ReminderScheduleKeeper::startWriting()
{
    dirty_ = true;
    if (!writing_) {
        QCoro::Task<> task = writeWhileDirty();
        Q_UNUSED(task);
    }
}

QCoro::Task<> ReminderScheduleKeeper::flush()
{
    delay_.stop();
    dirty_ = true;
    if (writing_) {
        // The running write picks the change up; wait until it has written everything.
        while (writing_)
            co_await qCoro(this, &ReminderScheduleKeeper::written);
        co_return;
    }
    co_await writeWhileDirty();
}

QCoro::Task<> ReminderScheduleKeeper::writeWhileDirty()
{
    writing_ = true;
    // A change that arrives while a save is awaited sets dirty again, so the loop saves once more
    // with the newer list.
    while (dirty_) {
        dirty_ = false;
        std::optional<Failure> failure;
        QList<SavedReminder> reminders = scheduler_.saved();
        const bool nothingToKeep = reminders.isEmpty();
        std::string logged;
        try {
            co_await store_.save(std::move(reminders), clock_.now());
        } catch (const SecretStoreException& error) {
            failure = Failure{.keychain = true, .error = std::current_exception()};
            logged = error.what();
        } catch (const std::exception& error) {
            failure = Failure{.keychain = false, .error = std::current_exception()};
            logged = error.what();
        } catch (...) {
            // An exception that is no std::exception gives a failure with no keychain fault and a
            // null error, logged with empty text.
            failure = Failure{};
        }
        if (failure)
            std::fprintf(stderr, "quorin: the reminder schedule was not saved: %s\n", logged.c_str());
        // Without a keychain an empty schedule's key cannot be removed, but no reminder is lost.
        if (failure && failure->keychain && nothingToKeep)
            failure.reset();
        // failureChanged fires only when writes move between failing and succeeding, not on each
        // repeated failure.
        const bool changed = failure.has_value() != failure_.has_value();
        failure_ = std::move(failure);
        if (changed)
            emit failureChanged();
    }
    writing_ = false;
    emit written();
}

} // namespace quorin
