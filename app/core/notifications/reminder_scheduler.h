#pragma once

// The application's own schedule of reminders: it shows each one through the presenter when the
// wall clock reaches its time, and repeats yearly ones. The schedule lives in memory only (titles
// and notes are never written out in the clear); every run rebuilds it from the vault.

#include "core/notifications/scheduled_reminder.h"
#include "core/platform/notification_presenter.h"
#include "core/platform/wall_clock.h"

#include <QList>
#include <QObject>
#include <QTimeZone>
#include <QTimer>

#include <map>
#include <optional>
#include <set>
#include <utility>

namespace quorin {

class ReminderScheduler : public QObject
{
    Q_OBJECT

public:
    /// The longest the timer sleeps before it reads the wall clock again, so that a suspended
    /// machine or a changed clock is noticed.
    static constexpr int maxTimerIntervalMs = 60'000;

    ReminderScheduler(WallClock& clock, NotificationPresenter& presenter, QObject* parent = nullptr);

    /// The zone whose wall-clock fields yearly reminders keep (UTC until set).
    void setTimeZone(const QTimeZone& zone);
    [[nodiscard]] const QTimeZone& timeZone() const { return zone_; }

    /// Adds the reminder, replacing the one of the same memo and slot. A one-time reminder whose
    /// time is not after now is dropped (never shown late); a yearly one moves to its next match.
    /// Throws std::invalid_argument for an invalid time or slot.
    void schedule(ScheduledReminder reminder);
    /// The same with the clock already read (a pass reads it once per memo).
    void schedule(ScheduledReminder reminder, const QDateTime& now);
    void cancel(const QString& memoId, int slot);
    void cancelAll();

    /// The pending reminders, soonest first.
    [[nodiscard]] QList<ScheduledReminder> pending() const;
    /// Every reminder shown in this run, oldest first.
    [[nodiscard]] const QList<ShownReminder>& shown() const { return shown_; }

    /// Shows every reminder that is due by the clock and re-arms the timer.
    void checkDue();
    /// Milliseconds until the timer next reads the clock; -1 when nothing is pending.
    [[nodiscard]] int msecsUntilNextCheck() const;

    /// The first date-time strictly after `after` on pattern's month, day, hour and minute in the
    /// zone (a 29 February pattern matches leap years only). Invalid when pattern is.
    [[nodiscard]] static QDateTime nextYearlyMatch(const QDateTime& pattern, const QDateTime& after,
                                                   const QTimeZone& zone);

private:
    using Key = std::pair<QString, int>;
    struct Entry
    {
        ScheduledReminder reminder;
        QDateTime pattern; // the yearly reminder's month, day and time as first asked
    };

    void insert(Entry entry);
    void erase(std::map<Key, Entry>::iterator found);
    void rearm(const QDateTime& now);

    WallClock& clock_;
    NotificationPresenter& presenter_;
    QTimeZone zone_ = QTimeZone::utc();
    std::map<Key, Entry> entries_;
    std::set<std::pair<qint64, Key>> byTime_;
    QList<ShownReminder> shown_;
    QTimer timer_;
    std::optional<qint64> armedFor_; // the soonest time when the timer was last started
};

} // namespace quorin
