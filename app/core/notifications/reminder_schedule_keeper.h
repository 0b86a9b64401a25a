#pragma once

// Writes the schedule to its sealed store shortly after every change, one write at a time, so
// that what the agent or the next run reads is what this scheduler last held.

#include "core/notifications/reminder_schedule_store.h"
#include "core/notifications/reminder_scheduler.h"

#include <QObject>
#include <QTimer>
#include <QCoroTask>

#include <chrono>
#include <exception>
#include <optional>

namespace quorin {

class ReminderScheduleKeeper : public QObject
{
    Q_OBJECT

public:
    ReminderScheduleKeeper(ReminderScheduler& scheduler, ReminderScheduleStore& store, WallClock& clock,
                           QObject* parent = nullptr);

    /// Starts writing after changes (a pass of many changes is one write).
    void start();
    /// Stops writing after changes; a write already running completes.
    void stop();
    [[nodiscard]] bool running() const { return running_; }
    /// A write is under way (or due shortly).
    [[nodiscard]] bool writing() const { return writing_ || delay_.isActive(); }

    /// Writes the schedule as it is now, after any write already running; failures are reported on
    /// stderr, never with the schedule's content.
    QCoro::Task<> flush();

    void setDelay(std::chrono::milliseconds delay) { delay_.setInterval(delay); }

    /// Why the schedule is not kept: the last write failed.
    struct Failure
    {
        /// The keychain, which holds the schedule's key, could not be used.
        bool keychain = false;
        /// What was thrown, for the screen to word; null when it was no std::exception.
        std::exception_ptr error;
    };
    /// The last write's failure; none once a write has succeeded (or before the first).
    [[nodiscard]] const std::optional<Failure>& failure() const { return failure_; }

signals:
    /// A write finished (successfully or not).
    void written();
    /// Writes began to fail, or succeed again.
    void failureChanged();

private:
    QCoro::Task<> writeWhileDirty();
    void startWriting();

    ReminderScheduler& scheduler_;
    ReminderScheduleStore& store_;
    WallClock& clock_;
    QTimer delay_;
    bool running_ = false;
    bool writing_ = false;
    bool dirty_ = false;
    std::optional<Failure> failure_;
};

} // namespace quorin
