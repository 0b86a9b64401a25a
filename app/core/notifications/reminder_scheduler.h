#pragma once

// The schedule of reminders: it shows each one through the presenter when the wall clock reaches
// its time, and repeats yearly ones. The application rebuilds it from the vault; between runs it
// is kept sealed (ReminderScheduleStore) and fired by the reminder agent.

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

    /// Shows every reminder that is due by the clock and re-arms the timer (nothing while paused).
    void checkDue();

    /// The pending reminders with their yearly patterns, soonest first.
    [[nodiscard]] QList<SavedReminder> saved() const;
    /// Adds reminders kept from another scheduler. One that fell due after since is still shown
    /// (at once when it is already due); one missed before since is handled as at scheduling:
    /// dropped when one-time, moved to its next match when yearly. Replaces same memo and slot.
    void restore(const QList<SavedReminder>& reminders, const QDateTime& since);
    /// Whether anything was scheduled or cancelled since construction.
    [[nodiscard]] bool touched() const { return touched_; }
    /// A paused scheduler keeps its reminders but shows none: another scheduler has taken over.
    void setPaused(bool paused);
    [[nodiscard]] bool paused() const { return paused_; }
    /// Milliseconds until the timer next reads the clock; -1 when nothing is pending.
    [[nodiscard]] int msecsUntilNextCheck() const;

    /// The first date-time strictly after `after` on pattern's month, day, hour and minute in the
    /// zone (a 29 February pattern matches leap years only). Invalid when pattern is.
    [[nodiscard]] static QDateTime nextYearlyMatch(const QDateTime& pattern, const QDateTime& after,
                                                   const QTimeZone& zone);
    /// The same month, day, hour and minute one year after t in the zone; a 29 February becomes
    /// the 28th of a year without one.
    [[nodiscard]] static QDateTime oneYearLater(const QDateTime& t, const QTimeZone& zone);

signals:
    /// The pending reminders changed (scheduled, cancelled, shown or moved on).
    void changed();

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
    bool touched_ = false;
    bool paused_ = false;
};

} // namespace quorin
