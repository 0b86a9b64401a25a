/*
 * Keeps pending reminders in two indexes. entries_ maps each memo and slot pair to its reminder
 * and yearly pattern, and byTime_ orders the same pairs by due time in epoch milliseconds, so the
 * soonest reminder is always byTime_.begin(). Every change goes through insert() and erase(),
 * which update both indexes together, and then rearm() points the single-shot timer at the soonest
 * entry. checkDue() runs on the timer or on a clock adjustment: it presents everything that is
 * due, records it in shown_, and puts yearly reminders back at their next match. Yearly dates are
 * worked out on the wall-clock fields of zone_.
 */
#include "core/notifications/reminder_scheduler.h"

#include <algorithm>
#include <stdexcept>

namespace quorin {

namespace {

// The zone's date-time of a wall-clock date and time; a time the zone skips moves past the gap.
QDateTime wallTime(const QDate& date, const QTime& time, const QTimeZone& zone)
{
    // Tries the asked time, then 15-minute steps up to 3 hours later, and takes the first whose
    // time of day comes out exactly as asked. A time inside a skipped gap fails that test.
    // Example: with clocks jumping from 02:00 to 03:00, 02:30 and 02:45 fail and 03:00 (shift
    // 1800) is taken. If no step fits, the unadjusted date-time is returned.
    for (int shift = 0; shift <= 3 * 3600; shift += 900) {
        const QDateTime candidate(date, time.addSecs(shift), zone);
        if (candidate.isValid() && candidate.time() == time.addSecs(shift))
            return candidate;
    }
    return QDateTime(date, time, zone);
}

} // namespace

ReminderScheduler::ReminderScheduler(WallClock& clock, NotificationPresenter& presenter, QObject* parent)
    : QObject(parent)
    , clock_(clock)
    , presenter_(presenter)
{
    // rearm() restarts this timer each time with the exact delay to the soonest reminder.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ReminderScheduler::checkDue);
    // A clock adjustment checks at once, because the running timer's delay was worked out from the
    // old clock reading.
    connect(&clock_, &WallClock::adjusted, this, &ReminderScheduler::checkDue);
}

void ReminderScheduler::setTimeZone(const QTimeZone& zone)
{
    // An invalid zone falls back to UTC, so zone_ is always usable for conversions.
    zone_ = zone.isValid() ? zone : QTimeZone::utc();
}

// Uses the pattern's month, day, hour and minute in the zone, dropping seconds, and tries nine
// years starting at after's year. Example: pattern 29 Feb 2024 09:00 and after 1 Mar 2024: 2024 is
// not later, 2025 to 2027 have no such date, so the result is 29 Feb 2028 09:00. The result is
// invalid when either input is invalid or no year fits.
QDateTime ReminderScheduler::nextYearlyMatch(const QDateTime& pattern, const QDateTime& after, const QTimeZone& zone)
{
    if (!pattern.isValid() || !after.isValid())
        return {};
    const QDateTime wall = pattern.toTimeZone(zone);
    const QDate day = wall.date();
    const QTime time(wall.time().hour(), wall.time().minute());
    // Eight years reach the next 29 February even across a century that skips one.
    for (int year = after.toTimeZone(zone).date().year(); year <= after.toTimeZone(zone).date().year() + 8; ++year) {
        const QDate date(year, day.month(), day.day());
        if (!date.isValid())
            continue;
        const QDateTime candidate = wallTime(date, time, zone);
        if (candidate > after)
            return candidate;
    }
    return {};
}

QDateTime ReminderScheduler::oneYearLater(const QDateTime& t, const QTimeZone& zone)
{
    if (!t.isValid())
        return {};
    const QDateTime wall = t.toTimeZone(zone);
    // Seconds are dropped, and the result passes through wallTime, so a time the zone skips moves
    // forward.
    return wallTime(wall.date().addYears(1), QTime(wall.time().hour(), wall.time().minute()), zone);
}

void ReminderScheduler::schedule(ScheduledReminder reminder)
{
    // Reads the clock once and passes it on, so the validity test and the timer use the same
    // instant.
    schedule(std::move(reminder), clock_.now());
}

void ReminderScheduler::schedule(ScheduledReminder reminder, const QDateTime& now)
{
    if (!reminder.at.isValid())
        throw std::invalid_argument("reminder time is invalid");
    if (reminder.slot < 0 || reminder.slot > 3)
        throw std::invalid_argument("reminder slot out of range");
    // Marks the schedule as touched even when the reminder is then dropped as already past.
    touched_ = true;
    // The old entry for this memo and slot is removed first, so a replacement that is dropped
    // leaves nothing behind for that pair.
    if (const auto old = entries_.find(Key(reminder.memoId, reminder.slot)); old != entries_.end())
        erase(old);
    // The pattern is the time as asked, kept before any yearly move so later matches do not drift.
    Entry entry{reminder, reminder.at};
    if (reminder.at <= now) {
        if (!reminder.yearly) {
            // Nothing is stored, but the timer and listeners are still updated because an old
            // entry may just have been erased.
            rearm(now);
            emit changed();
            return;
        }
        entry.reminder.at = nextYearlyMatch(entry.pattern, now, zone_);
    }
    // Stored in zone_, so pending() and saved() report times in the schedule's zone.
    entry.reminder.at = entry.reminder.at.toTimeZone(zone_);
    insert(std::move(entry));
    rearm(now);
    emit changed();
}

QList<SavedReminder> ReminderScheduler::saved() const
{
    QList<SavedReminder> list;
    list.reserve(static_cast<qsizetype>(byTime_.size()));
    for (const auto& [time, key] : byTime_) {
        const Entry& entry = entries_.at(key);
        list.append({entry.reminder, entry.pattern});
    }
    return list;
}

// Compares against since rather than now, so a one-time reminder due between since and now is kept
// and shown by the checkDue() call at the end. Invalid entries are skipped instead of throwing,
// touched_ is not set, and an invalid saved pattern falls back to the reminder's time.
void ReminderScheduler::restore(const QList<SavedReminder>& reminders, const QDateTime& since)
{
    const QDateTime now = clock_.now();
    for (const SavedReminder& saved : reminders) {
        const ScheduledReminder& reminder = saved.reminder;
        if (!reminder.at.isValid() || reminder.slot < 0 || reminder.slot > 3)
            continue;
        if (const auto old = entries_.find(Key(reminder.memoId, reminder.slot)); old != entries_.end())
            erase(old);
        Entry entry{reminder, saved.pattern.isValid() ? saved.pattern : reminder.at};
        if (!(reminder.at > since)) {
            if (!reminder.yearly)
                continue;
            entry.reminder.at = nextYearlyMatch(entry.pattern, now, zone_);
            if (!entry.reminder.at.isValid())
                continue;
        }
        entry.reminder.at = entry.reminder.at.toTimeZone(zone_);
        insert(std::move(entry));
    }
    emit changed();
    checkDue();
}

void ReminderScheduler::setPaused(bool paused)
{
    paused_ = paused;
    // Clearing armedFor_ makes rearm() start the timer again instead of trusting the earlier
    // arming; while paused, rearm() stops it.
    armedFor_.reset();
    rearm(clock_.now());
}

void ReminderScheduler::cancel(const QString& memoId, int slot)
{
    const auto found = entries_.find(Key(memoId, slot));
    // An unknown pair changes nothing and does not mark the schedule as touched.
    if (found == entries_.end())
        return;
    touched_ = true;
    erase(found);
    rearm(clock_.now());
    emit changed();
}

// Emits changed and marks the schedule as touched even when it was already empty.
void ReminderScheduler::cancelAll()
{
    touched_ = true;
    entries_.clear();
    byTime_.clear();
    rearm(clock_.now());
    emit changed();
}

QList<ScheduledReminder> ReminderScheduler::pending() const
{
    QList<ScheduledReminder> list;
    list.reserve(static_cast<qsizetype>(byTime_.size()));
    for (const auto& [time, key] : byTime_)
        list.append(entries_.at(key).reminder);
    return list;
}

void ReminderScheduler::checkDue()
{
    if (paused_)
        return;
    const QDateTime now = clock_.now();
    const qint64 nowMs = now.toMSecsSinceEpoch();
    bool shownAny = false;
    // Loops while the soonest entry is due, so several overdue reminders are all shown in one
    // call, oldest first.
    while (!byTime_.empty() && byTime_.begin()->first <= nowMs) {
        const auto found = entries_.find(byTime_.begin()->second);
        // Copied before erase() because erase() frees the map node that found points to.
        Entry entry = found->second;
        erase(found);
        const ScheduledReminder& due = entry.reminder;
        shown_.append({due.id, due.memoId, due.title, due.body, due.at});
        presenter_.present({due.id, due.memoId, due.title, due.body});
        shownAny = true;
        if (due.yearly) {
            // The next match is strictly later than now, so the reinserted entry is not due again
            // in this same loop, and the loop ends.
            entry.reminder.at = nextYearlyMatch(entry.pattern, std::max(now, due.at), zone_);
            if (entry.reminder.at.isValid())
                insert(std::move(entry));
        }
    }
    // Reset so that rearm() always restarts the timer after a pass.
    armedFor_.reset();
    rearm(now);
    if (shownAny)
        emit changed();
}

int ReminderScheduler::msecsUntilNextCheck() const
{
    // An inactive timer gives -1, which also covers a paused scheduler.
    return timer_.isActive() ? timer_.remainingTime() : -1;
}

// The byTime_ key is taken from reminder.at at insertion, and erase() rebuilds that pair from the
// stored entry, so reminder.at must not change while the entry is in the maps; callers change it
// only on copies.
void ReminderScheduler::insert(Entry entry)
{
    const Key key(entry.reminder.memoId, entry.reminder.slot);
    byTime_.emplace(entry.reminder.at.toMSecsSinceEpoch(), key);
    entries_.insert_or_assign(key, std::move(entry));
}

void ReminderScheduler::erase(std::map<Key, Entry>::iterator found)
{
    // byTime_ is cleaned first because its key is read from the entry that the next line frees.
    byTime_.erase({found->second.reminder.at.toMSecsSinceEpoch(), found->first});
    entries_.erase(found);
}

void ReminderScheduler::rearm(const QDateTime& now)
{
    if (byTime_.empty() || paused_) {
        timer_.stop();
        armedFor_.reset();
        return;
    }
    // A pass schedules thousands of reminders; the timer moves only when the soonest one does.
    const qint64 soonest = byTime_.begin()->first;
    // When the timer is already running toward the same soonest time it is left alone, so adding
    // later reminders does not restart it.
    if (armedFor_ == soonest && timer_.isActive())
        return;
    armedFor_ = soonest;
    const qint64 untilDue = soonest - now.toMSecsSinceEpoch();
    // The delay is clamped to between 0 and maxTimerIntervalMs. An overdue reminder fires on the
    // next event loop turn. A reminder 90 s away first gets a 60 s timer; checkDue then finds
    // nothing due and rearms for 30 s.
    timer_.start(static_cast<int>(std::clamp<qint64>(untilDue, 0, maxTimerIntervalMs)));
}

} // namespace quorin
