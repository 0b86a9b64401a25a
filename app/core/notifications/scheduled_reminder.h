#pragma once

#include <QDateTime>
#include <QString>

namespace quorin {

/// One reminder of a memo in the application's schedule.
struct ScheduledReminder
{
    /// NotificationService::id of the memo and slot.
    int id = 0;
    QString memoId;
    /// 0 the event itself, 1 to 3 its pre-alarms.
    int slot = 0;
    QString title;
    QString body;
    /// When it is shown next, in the schedule's time zone.
    QDateTime at;
    /// Shown again every year on the same month, day, hour and minute.
    bool yearly = false;

    bool operator==(const ScheduledReminder&) const = default;
};

/// A pending reminder as it is kept across runs: the reminder and, for a yearly one, the month,
/// day and time it repeats on (its time as first asked).
struct SavedReminder
{
    ScheduledReminder reminder;
    QDateTime pattern;

    bool operator==(const SavedReminder&) const = default;
};

/// A reminder that was shown, as the application records it.
struct ShownReminder
{
    int id = 0;
    QString memoId;
    QString title;
    QString body;
    /// The time it was due.
    QDateTime dueAt;
};

} // namespace quorin
