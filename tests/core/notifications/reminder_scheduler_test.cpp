// The schedule's hand-over parts: restoring a kept schedule, pausing, the time written with it.
#include "core/notifications/reminder_agent.h"
#include "core/notifications/reminder_scheduler.h"

#include "support/test_support.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quorin;
using quorin::test::ScopedTimeZone;

namespace {

// This is local wall time in the zone the fixture pins, so 9:00 means 9:00 Berlin time.
QDateTime scheduleTime(int year, int month, int day, int hour = 9, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime);
}

// The presenter only records notices in order; shownIds reads the memo ids from them.
class SchedulePresenter final : public NotificationPresenter
{
public:
    void present(const ReminderNotice& notice) override { notices.append(notice); }
    QList<ReminderNotice> notices;
};

// Every kept reminder has id 7 and slot 0, and its pattern equals its time.
SavedReminder kept(const QString& memoId, const QDateTime& at, bool yearly)
{
    return {{7, memoId, 0, memoId, "note", at, yearly}, at};
}

class ReminderSchedulerTest : public ::testing::Test
{
protected:
    ReminderSchedulerTest() { scheduler.setTimeZone(QTimeZone("Europe/Berlin")); }

    QStringList shownIds() const
    {
        QStringList ids;
        for (const ReminderNotice& n : presenter.notices)
            ids.append(n.memoId);
        return ids;
    }

    // It is declared first so the Berlin zone is in force before the clock and the scheduler are
    // built.
    ScopedTimeZone zone{"Europe/Berlin"};
    ManualWallClock clock{scheduleTime(2026, 3, 15, 12, 0)};
    SchedulePresenter presenter;
    ReminderScheduler scheduler{clock, presenter};
};

TEST_F(ReminderSchedulerTest, ARestoredScheduleShowsWhatFellDueSinceAndDropsWhatWasMissedBefore)
{
    const QDateTime since = scheduleTime(2026, 3, 15, 11, 59);
    // With since at 11:59 and the clock at 12:00, "owed" at 11:59:30 falls inside that window and
    // is shown. "missed" at 11:00 is dropped. "yearly-missed" at 10:00 moves on to 2027, and
    // "ahead" stays pending.
    scheduler.restore({kept("owed", since.addSecs(30), false),             // due during the hand-over
                       kept("missed", scheduleTime(2026, 3, 15, 11, 0), false),  // due while nothing ran
                       kept("yearly-missed", scheduleTime(2026, 3, 15, 10, 0), true),
                       kept("ahead", scheduleTime(2026, 3, 16), false)},
                      since);
    EXPECT_EQ(shownIds(), QStringList{"owed"});
    QStringList pending;
    for (const SavedReminder& r : scheduler.saved())
        pending.append(r.reminder.memoId + "@" + r.reminder.at.toLocalTime().toString(Qt::ISODate));
    // saved() lists the pending reminders by time, so the March 2026 entry comes before the 2027
    // one.
    EXPECT_EQ(pending, (QStringList{"ahead@2026-03-16T09:00:00", "yearly-missed@2027-03-15T10:00:00"}));
}

TEST_F(ReminderSchedulerTest, APausedSchedulerKeepsItsRemindersAndShowsNone)
{
    scheduler.schedule({1, "m", 0, "t", "b", scheduleTime(2026, 3, 15, 13, 0), false});
    scheduler.setPaused(true);
    clock.set(scheduleTime(2026, 3, 15, 14, 0));
    // The clock is already past 13:00, yet the paused scheduler shows nothing, and -1 means no
    // check is planned.
    scheduler.checkDue();
    EXPECT_TRUE(presenter.notices.isEmpty());
    ASSERT_EQ(scheduler.saved().size(), 1);
    EXPECT_EQ(scheduler.msecsUntilNextCheck(), -1);
    // Handed over while paused, the due reminder is still owed to the next scheduler.
    ReminderScheduler next(clock, presenter);
    // A schedule written at now and read 5 s later counts as handed over, so the overdue 13:00
    // reminder is shown by next.
    next.restore(scheduler.saved(), ReminderAgent::showDueSince(clock.now(), clock.now().addSecs(5)));
    EXPECT_EQ(shownIds(), QStringList{"m"});
}

TEST_F(ReminderSchedulerTest, OnlyARecentlyWrittenScheduleCountsAsHandedOver)
{
    const QDateTime now = scheduleTime(2026, 3, 15, 12, 0);
    // A write 30 s old owes everything, one an hour old owes only what comes from now on, and a
    // write time in the future or a null time is treated the same as the hour-old case.
    EXPECT_LT(ReminderAgent::showDueSince(now.addSecs(-30), now), scheduleTime(2000, 1, 1)) << "all of it owed";
    EXPECT_EQ(ReminderAgent::showDueSince(now.addSecs(-3600), now), now) << "left while nothing ran";
    EXPECT_EQ(ReminderAgent::showDueSince(now.addSecs(30), now), now) << "a clock set back";
    EXPECT_EQ(ReminderAgent::showDueSince(QDateTime(), now), now);
}

TEST_F(ReminderSchedulerTest, EveryChangeIsSignalledAndMarksTheSchedulerTouched)
{
    QSignalSpy changed(&scheduler, &ReminderScheduler::changed);
    EXPECT_FALSE(scheduler.touched());
    scheduler.schedule({1, "m", 0, "t", "b", scheduleTime(2026, 3, 15, 13, 0), false});
    scheduler.cancel("m", 0);
    scheduler.cancelAll();
    // schedule, cancel and cancelAll each signal once, which makes 3.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_TRUE(scheduler.touched());
    scheduler.schedule({1, "m", 0, "t", "b", scheduleTime(2026, 3, 15, 13, 0), true});
    clock.set(scheduleTime(2026, 3, 15, 13, 0));
    // Moving the clock to 13:00 is enough for the yearly reminder to fire without a checkDue call,
    // and that adds two signals, taking 3 to 5.
    EXPECT_EQ(changed.count(), 5) << "shown and moved to next year";
}

} // namespace
