/*
 * Drives NotificationService with a RecordingPresenter and a ManualWallClock to check how syncAll
 * turns dated memos into pending reminders in its ReminderScheduler. Each reminder has a slot:
 * slot 0 is the event at 09:00, and slot n is the n-th pre-alarm. Signatures remembered per memo
 * decide what a later pass reschedules, while the first pass, and any pass without dated memos,
 * cancels everything. Other tests cover yearly and one-time rules, lunar dates, daylight-saving
 * changes, ids, overlapping passes and how long the scheduler's timer waits. Moving the clock
 * alone makes due reminders reach the presenter.
 */
#include "core/notifications/notification_service.h"

#include "core/util/lunar_util.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quorin;
using quorin::test::await;
using quorin::test::ScopedTimeZone;

namespace {

QDateTime local(int year, int month, int day, int hour = 9, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime);
}

// Stands in for the desktop: present only appends each notice in order, so tests can read what
// would have been shown.
class RecordingPresenter final : public NotificationPresenter
{
public:
    void present(const ReminderNotice& notice) override { notices.append(notice); }
    QList<ReminderNotice> notices;
};

// A memo with an empty password; a nullopt date makes it undated.
PasswordEntry memo(const QString& id, std::optional<EventDate> date, QString title = "Title", QString note = "Note")
{
    return PasswordEntry(std::move(title), std::move(note), QString(), {.id = id, .eventDate = std::move(date)});
}

// What a pending reminder comes down to: memo, slot, local time and repetition.
struct Slot
{
    QString memoId;
    int slot;
    QDateTime at;
    bool yearly;
    // Equality and printing let gtest compare Slot lists and show them on failure, with times
    // printed in local ISO form.
    bool operator==(const Slot& other) const
    {
        return memoId == other.memoId && slot == other.slot && at == other.at && yearly == other.yearly;
    }
    friend std::ostream& operator<<(std::ostream& out, const Slot& s)
    {
        return out << s.memoId.toStdString() << '#' << s.slot << " at "
                   << s.at.toLocalTime().toString(Qt::ISODate).toStdString() << (s.yearly ? " yearly" : " once");
    }
};

// Berlin has a daylight-saving change; "now" is 15 March 2026, 12:00.
class NotificationServiceTest : public ::testing::Test
{
protected:
    // Reads the scheduler's pending reminders as Slots in local time, sorted by memo id and then
    // slot, so expectations do not depend on the scheduler's own order.
    std::vector<Slot> pending() const
    {
        std::vector<Slot> found;
        for (const ScheduledReminder& r : service.scheduler().pending())
            found.push_back({r.memoId, r.slot, r.at.toLocalTime(), r.yearly});
        std::sort(found.begin(), found.end(), [](const Slot& a, const Slot& b) {
            return std::tie(a.memoId, a.slot) < std::tie(b.memoId, b.slot);
        });
        return found;
    }
    std::vector<Slot> pendingOf(const QString& memoId) const
    {
        std::vector<Slot> found = pending();
        std::erase_if(found, [&](const Slot& s) { return s.memoId != memoId; });
        return found;
    }
    void sync(const QList<PasswordEntry>& memos) { await(service.syncAll(memos)); }
    // A reminder the service did not put there: a pass that cancels all removes it.
    void addStray()
    {
        // Scheduled straight on the scheduler, this reminder has no signature in the service.
        service.scheduler().schedule({1, "stray", 0, "t", "b", local(2026, 6, 1), false});
    }
    bool hasStray() const { return !pendingOf("stray").empty(); }

    // Members are built in declaration order. The zone is set before the clock's start time is
    // made, and the service comes last, after the clock and presenter it is built with.
    ScopedTimeZone zone{"Europe/Berlin"};
    ManualWallClock clock{local(2026, 3, 15, 12, 0)};
    RecordingPresenter presenter;
    NotificationService service{clock, presenter};
};

// With now in mid-March, this birthday's next reminder is 1 April at 09:00 this year, repeating
// yearly; the 1990 year plays no part in that.
const EventDate birthdayApril1(4, 1, 1990, {.kind = EventKind::birthday});

} // namespace

// The undated memo gets neither a slot nor a signature. Each dated one gets slot 0 at 09:00 on its
// next day, repeating yearly.
TEST_F(NotificationServiceTest, FirstPassCancelsEverythingAndSchedulesEveryDatedMemo)
{
    addStray();
    sync({memo("a", birthdayApril1), memo("plain", std::nullopt), memo("b", EventDate(12, 24))});
    EXPECT_EQ(pending(), (std::vector<Slot>{{"a", 0, local(2026, 4, 1), true}, {"b", 0, local(2026, 12, 24), true}}));
    EXPECT_EQ(service.signatures().keys().size(), 2);
    EXPECT_TRUE(service.signatures().contains("a"));
    EXPECT_TRUE(service.signatures().contains("b"));
    EXPECT_TRUE(service.initialized());
}

TEST_F(NotificationServiceTest, StoredDatesOutOfRangeGetNoReminders)
{
    // stored accepts months 0 and 13. They give nothing, not even the pre-alarm, and the valid
    // memo after them is still scheduled.
    sync({memo("month 0", EventDate::stored(0, 5, std::nullopt, {.preAlarms = {PreAlarm::oneDay}})),
          memo("month 13", EventDate::stored(13, 1)), memo("b", EventDate(12, 24))});
    EXPECT_EQ(pending(), (std::vector<Slot>{{"b", 0, local(2026, 12, 24), true}}));
}

TEST_F(NotificationServiceTest, ASecondPassWithTheSameListTouchesNothing)
{
    // The signatures left by the first pass match the second list, so the second pass neither
    // cancels everything nor reschedules any memo.
    const QList<PasswordEntry> memos{memo("a", birthdayApril1), memo("b", EventDate(12, 24))};
    sync(memos);
    addStray();                            // would go if everything were cancelled
    service.scheduler().cancel("a", 0);    // would come back if "a" were scheduled again
    sync(memos);
    EXPECT_TRUE(hasStray());
    EXPECT_TRUE(pendingOf("a").empty());
    EXPECT_EQ(pendingOf("b").size(), 1u);
}

TEST_F(NotificationServiceTest, LaterPassesRescheduleOnlyMemosWhoseReminderDataChanged)
{
    // Each case starts a fresh service on the same clock and presenter, so no signatures carry
    // over between cases.
    const PasswordEntry original = memo("a", EventDate(4, 1, std::nullopt, {.preAlarms = {PreAlarm::oneDay}}));
    struct Case
    {
        const char* what;
        std::function<PasswordEntry(const PasswordEntry&)> change;
        bool rescheduled;
    };
    // Title, note, day, pre-alarms and kind are part of a memo's reminder data. Category and
    // password are not, so changing them leaves the old reminders in place.
    const Case cases[] = {
        {"note", [](const auto& m) { return m.copyWith({.note = "New note"}); }, true},
        {"title", [](const auto& m) { return m.copyWith({.title = "New title"}); }, true},
        {"day",
         [](const auto& m) { return m.copyWith({.eventDate = EventDate(4, 2, std::nullopt, {.preAlarms = {PreAlarm::oneDay}})}); },
         true},
        {"pre-alarms",
         [](const auto& m) { return m.copyWith({.eventDate = EventDate(4, 1, std::nullopt, {.preAlarms = {PreAlarm::oneWeek}})}); },
         true},
        {"kind", [](const auto& m) { return m.copyWith({.eventDate = EventDate(4, 1, std::nullopt, {.kind = EventKind::birthday, .preAlarms = {PreAlarm::oneDay}})}); }, true},
        {"category", [](const auto& m) { return m.copyWith({.categoryId = "work"}); }, false},
        {"password", [](const auto& m) { return m.copyWith({.password = "secret"}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NotificationService fresh(clock, presenter);
        await(fresh.syncAll({original, memo("other", EventDate(5, 5))}));
        fresh.scheduler().cancel("other", 0); // untouched memos stay as they are
        const PasswordEntry changed = c.change(original);
        await(fresh.syncAll({changed, memo("other", EventDate(5, 5))}));
        // "other" is cancelled after the first pass and unchanged in the second, so only the two
        // slots of "a" are pending. Their title and body show whether "a" was scheduled again.
        EXPECT_TRUE(fresh.scheduler().pending().size() == 2u) << "slot 0 and the pre-alarm of \"a\"";
        for (const ScheduledReminder& r : fresh.scheduler().pending()) {
            EXPECT_EQ(r.memoId, "a");
            EXPECT_EQ(r.title, c.rescheduled ? changed.title : original.title);
            EXPECT_EQ(r.body, c.rescheduled ? changed.note : original.note);
        }
        EXPECT_EQ(fresh.signatures().value("a"), *NotificationService::signatureOf(c.rescheduled ? changed : original));
    }
}

TEST_F(NotificationServiceTest, RemovingTheDateOrTheMemoCancelsAllItsSlotsAndForgetsIt)
{
    // A one-time expiry with two pre-alarms, all still ahead: its three slots plus the one slot of
    // "b" make the four pending.
    const PasswordEntry dated =
        memo("a", EventDate(4, 1, 2026,
                            {.kind = EventKind::expiry, .preAlarms = {PreAlarm::oneWeek, PreAlarm::oneDay}}));
    const PasswordEntry keep = memo("b", EventDate(6, 6));
    for (const bool deleteMemo : {false, true}) {
        SCOPED_TRACE(deleteMemo ? "memo deleted" : "date removed");
        NotificationService fresh(clock, presenter);
        await(fresh.syncAll({dated, keep}));
        ASSERT_EQ(fresh.scheduler().pending().size(), 4u);
        const QList<PasswordEntry> next =
            deleteMemo ? QList<PasswordEntry>{keep} : QList<PasswordEntry>{dated.copyWith({.clearEventDate = true}), keep};
        await(fresh.syncAll(next));
        ASSERT_EQ(fresh.scheduler().pending().size(), 1u);
        EXPECT_EQ(fresh.scheduler().pending().front().memoId, "b");
        EXPECT_FALSE(fresh.signatures().contains("a"));
        EXPECT_TRUE(fresh.signatures().contains("b"));
    }
}

// With no dated memo there is no signature to compare, so each pass cancels all reminders and the
// stray goes each time.
TEST_F(NotificationServiceTest, WithNoDatedMemosEveryPassCancelsEverything)
{
    for (int pass = 0; pass < 2; ++pass) {
        addStray();
        sync({memo("plain", std::nullopt)});
        EXPECT_FALSE(hasStray()) << "pass " << pass;
        EXPECT_TRUE(service.signatures().isEmpty());
    }
    // A factory reset hands over an empty list: every remembered memo goes.
    sync({memo("a", birthdayApril1)});
    sync({});
    EXPECT_TRUE(pending().empty());
    EXPECT_TRUE(service.signatures().isEmpty());
}

TEST_F(NotificationServiceTest, YearlyDatesAndTheirPreAlarms)
{
    struct Case
    {
        const char* what;
        EventDate date;
        std::vector<Slot> expected;
    };
    // In the first case the birthday has passed this year, so the event and its one-month alarm
    // both come from next year's day. In the third, 09:00 on the fixed day is already behind the
    // noon now. The year 2020 on the repeating due date plays no part. With four pre-alarms only
    // three get slots: the one-month alarm is dropped though it is still ahead, and the two
    // one-day alarms each keep a slot.
    const Case cases[] = {
        {"birthday passed this year: next year at 09:00",
         EventDate(3, 10, 1990, {.kind = EventKind::birthday, .preAlarms = {PreAlarm::oneMonth}}),
         {{"m", 0, local(2027, 3, 10), true}, {"m", 1, local(2027, 2, 10), true}}},
        {"pre-alarm already passed: a year later at the same time",
         EventDate(4, 1, 1990,
                   {.kind = EventKind::birthday, .preAlarms = {PreAlarm::oneMonth, PreAlarm::oneWeek, PreAlarm::oneDay}}),
         {{"m", 0, local(2026, 4, 1), true},
          {"m", 1, local(2027, 3, 1), true},
          {"m", 2, local(2026, 3, 25, 8, 0), true}, // 168 hours across the change to summer time
          {"m", 3, local(2026, 3, 31), true}}},
        {"anniversary later today", EventDate(3, 15, std::nullopt, {.kind = EventKind::anniversary}),
         {{"m", 0, local(2027, 3, 15), true}}},
        {"repeating due date", EventDate(1, 31, 2020, {.kind = EventKind::expiry, .repeatYearly = true}),
         {{"m", 0, local(2027, 1, 31), true}}},
        {"more pre-alarms than found",
         EventDate(5, 1, std::nullopt,
                   {.preAlarms = {PreAlarm::oneDay, PreAlarm::oneDay, PreAlarm::oneWeek, PreAlarm::oneMonth}}),
         {{"m", 0, local(2026, 5, 1), true},
          {"m", 1, local(2026, 4, 30), true},
          {"m", 2, local(2026, 4, 30), true},
          {"m", 3, local(2026, 4, 24), true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NotificationService fresh(clock, presenter);
        await(fresh.syncAll({memo("m", c.date)}));
        std::vector<Slot> found;
        for (const ScheduledReminder& r : fresh.scheduler().pending())
            found.push_back({r.memoId, r.slot, r.at.toLocalTime(), r.yearly});
        // One memo per case, so sorting by slot alone gives a stable order.
        std::sort(found.begin(), found.end(), [](const Slot& a, const Slot& b) { return a.slot < b.slot; });
        EXPECT_EQ(found, c.expected);
    }
}

TEST_F(NotificationServiceTest, APassedPreAlarmOnTwentyNinthFebruaryMovesOneYearOn)
{
    // 15 March 2028: the one-month pre-alarm of a 29 March birthday was 29 February 09:00.
    clock.set(local(2028, 3, 15, 12, 0));
    // 2029 has no 29 February, so the alarm moved a year on lands on the 28th at the same 09:00.
    sync({memo("m", EventDate(3, 29, 1990, {.kind = EventKind::birthday, .preAlarms = {PreAlarm::oneMonth}}))});
    EXPECT_EQ(pending(), (std::vector<Slot>{{"m", 0, local(2028, 3, 29), true}, {"m", 1, local(2029, 2, 28), true}}));
}

TEST_F(NotificationServiceTest, OneTimeDueDatesScheduleOnlyWhatIsStillAhead)
{
    // At noon on the fixed day, the one-month and one-week alarms of "soon" have passed. Only its
    // one-day alarm is kept, in slot 3 as the third in the list. "past" keeps nothing. "no-year",
    // a one-time date without a year, gives nothing because its day is already behind now. None of
    // them repeat yearly.
    const QList<PreAlarm> all{PreAlarm::oneMonth, PreAlarm::oneWeek, PreAlarm::oneDay};
    sync({
        memo("past", EventDate(3, 10, 2026, {.kind = EventKind::expiry, .preAlarms = all})),
        memo("soon", EventDate(3, 20, 2026, {.kind = EventKind::expiry, .preAlarms = all})),
        memo("no-year", EventDate(3, 14, std::nullopt, {.kind = EventKind::expiry})),
    });
    EXPECT_EQ(pending(), (std::vector<Slot>{{"soon", 0, local(2026, 3, 20), false}, {"soon", 3, local(2026, 3, 19), false}}));
    // Still remembered, so they are not worked out again until they change.
    EXPECT_EQ(service.signatures().size(), 3);
}

TEST_F(NotificationServiceTest, LunarDatesGetOneReminderAtTheirNextSolarDate)
{
    // The expected time comes from LunarUtil at the fixed now, and the service's result is
    // compared against it.
    const QDateTime next = LunarUtil::nextLunarOccurrence(8, 15, clock.now());
    sync({memo("moon", EventDate(8, 15, 1990,
                                 {.kind = EventKind::birthday, .calendar = CalendarType::lunar,
                                  .preAlarms = {PreAlarm::oneWeek}}))});
    // The lunar reminder does not repeat yearly, and its one-week alarm is seven days earlier by
    // addDays.
    EXPECT_EQ(pending(), (std::vector<Slot>{{"moon", 0, next, false}, {"moon", 1, next.addDays(-7), false}}));
    EXPECT_EQ(next.time(), QTime(9, 0));
}

TEST_F(NotificationServiceTest, LunarDayThirtyIsScheduledInEveryMonthEvenWhereAYearLacksIt)
{
    // Some of these months have 29 days in the coming lunar year.
    QList<PasswordEntry> memos;
    for (int month = 1; month <= 12; ++month)
        memos.append(memo(QString("m%1").arg(month),
                          EventDate(month, 30, std::nullopt, {.kind = EventKind::anniversary, .calendar = CalendarType::lunar})));
    sync(memos);
    EXPECT_EQ(pending().size(), 12u);
    EXPECT_EQ(service.signatures().size(), 12);
}

TEST_F(NotificationServiceTest, AMemoWhoseDateCannotBeWorkedOutDoesNotStopThePass)
{
    // Damaged records: fields changed behind the constructor's checks.
    PasswordEntry badSolar = memo("bad-solar", birthdayApril1);
    // The field is changed in place through the optional, after the date was built.
    badSolar.eventDate->month = 13;
    PasswordEntry badLunar = memo("bad-lunar", EventDate(1, 1, std::nullopt, {.calendar = CalendarType::lunar}));
    badLunar.eventDate->day = 0;

    // The bad memos get no slot and no signature, and the memos around them are still scheduled.
    sync({badSolar, memo("a", birthdayApril1), badLunar, memo("b", EventDate(12, 24))});
    EXPECT_EQ(pending(), (std::vector<Slot>{{"a", 0, local(2026, 4, 1), true}, {"b", 0, local(2026, 12, 24), true}}));
    EXPECT_FALSE(service.signatures().contains("bad-solar"));
    EXPECT_FALSE(service.signatures().contains("bad-lunar"));

    // A later pass where a memo goes bad: its old reminders go, the others stay.
    PasswordEntry aBroken = memo("a", birthdayApril1, "Changed");
    aBroken.eventDate->month = 0;
    // "a" can no longer be worked out, so its old slot is cancelled and its signature forgotten.
    // The repaired memo below, equal to the first one, is therefore scheduled again. "c" is new
    // and scheduled.
    sync({aBroken, memo("b", EventDate(12, 24)), memo("c", EventDate(7, 7))});
    EXPECT_EQ(pending(), (std::vector<Slot>{{"b", 0, local(2026, 12, 24), true}, {"c", 0, local(2026, 7, 7), true}}));
    // Repaired, it is scheduled again.
    sync({memo("a", birthdayApril1), memo("b", EventDate(12, 24)), memo("c", EventDate(7, 7))});
    EXPECT_EQ(pendingOf("a").size(), 1u);
}

TEST_F(NotificationServiceTest, IdsAndSignatures)
{
    // Empty and non-ASCII ids are included.
    for (const QString memoId : {"a", "4f7c6a52-0d1e-4b55-9a3c-0f1e2d3c4b5a", "", "ü|x"}) {
        const int base = NotificationService::id(memoId, 0);
        EXPECT_GE(base, 0);
        // A memo's ids start at a multiple of eight, and each slot adds its number to that base,
        // so slots 0 to 3 of one memo never share an id.
        EXPECT_EQ(base % 8, 0);
        for (int slot = 1; slot < 4; ++slot)
            EXPECT_EQ(NotificationService::id(memoId, slot), base + slot);
        EXPECT_EQ(NotificationService::id(memoId, 0), base) << "stable";
    }

    // An undated memo has no signature, which keeps it out of the remembered set.
    EXPECT_EQ(NotificationService::signatureOf(memo("a", std::nullopt)), std::nullopt);
    // The fields are joined with "|": title, note, month/day/year with null for no year, kind,
    // calendar, the yearly flag, and the pre-alarms comma-joined in order. An empty note or an
    // empty pre-alarm list leaves an empty field.
    EXPECT_EQ(NotificationService::signatureOf(memo("a", EventDate(2, 29, std::nullopt,
                                                                   {.kind = EventKind::expiry,
                                                                    .calendar = CalendarType::lunar,
                                                                    .repeatYearly = true,
                                                                    .preAlarms = {PreAlarm::oneWeek, PreAlarm::oneDay}}),
                                                   "Visa", "Renew")),
              QString("Visa|Renew|2/29/null|expiry|lunar|true|oneWeek,oneDay"));
    EXPECT_EQ(NotificationService::signatureOf(memo("a", EventDate(4, 1, 1990, {.kind = EventKind::birthday}), "Mum", "")),
              QString("Mum||4/1/1990|birthday|solar|false|"));
    // A plain join would give "a|b|c" for both memos, yet the two signatures must differ.
    EXPECT_NE(NotificationService::signatureOf(memo("a", birthdayApril1, "a|b", "c")),
              NotificationService::signatureOf(memo("a", birthdayApril1, "a", "b|c")));
}

TEST_F(NotificationServiceTest, DueRemindersAreShownOnceAndYearlyOnesComeBackNextYear)
{
    sync({memo("a", birthdayApril1, "Mum", "Call her"),
          memo("due", EventDate(3, 20, 2026, {.kind = EventKind::expiry}), "Passport", "Renew")});
    // One minute early nothing shows. At 09:00 only the due date shows, since the birthday is
    // later.
    clock.set(local(2026, 3, 20, 8, 59));
    EXPECT_TRUE(presenter.notices.isEmpty());
    clock.set(local(2026, 3, 20, 9, 0));
    ASSERT_EQ(presenter.notices.size(), 1);
    EXPECT_EQ(presenter.notices[0].memoId, "due");
    EXPECT_EQ(presenter.notices[0].title, "Passport");
    EXPECT_EQ(presenter.notices[0].body, "Renew");
    // The notice carries the slot 0 id of its memo, and the one-time reminder leaves pending once
    // shown.
    EXPECT_EQ(presenter.notices[0].notificationId, NotificationService::id("due", 0));
    EXPECT_TRUE(pendingOf("due").empty());

    clock.set(local(2026, 4, 1, 9, 30)); // the timer woke late: still shown
    ASSERT_EQ(presenter.notices.size(), 2);
    EXPECT_EQ(presenter.notices[1].title, "Mum");
    // The yearly reminder is replaced by next year's at 09:00. The shown record keeps the due
    // time, not the later time it was shown.
    EXPECT_EQ(pendingOf("a"), (std::vector<Slot>{{"a", 0, local(2027, 4, 1), true}}));
    ASSERT_EQ(service.scheduler().shown().size(), 2);
    EXPECT_EQ(service.scheduler().shown()[1].memoId, "a");
    EXPECT_EQ(service.scheduler().shown()[1].dueAt.toLocalTime(), local(2026, 4, 1));
}

TEST_F(NotificationServiceTest, RemindersMissedWhileTheAppWasNotRunningAreNotShownLate)
{
    // The app starts at 10:00 on the day of a due date set for 09:00.
    clock.set(local(2026, 3, 20, 10, 0));
    // The pass skips a one-time slot already behind now, so checkDue has nothing to show late. The
    // birthday is still ahead.
    sync({memo("due", EventDate(3, 20, 2026, {.kind = EventKind::expiry})), memo("a", birthdayApril1)});
    service.scheduler().checkDue();
    EXPECT_TRUE(presenter.notices.isEmpty());
    EXPECT_TRUE(pendingOf("due").empty());
}

TEST_F(NotificationServiceTest, OnADaylightSavingDayRemindersKeepTheirWallClockTime)
{
    // Berlin moves from 02:00 CET to 03:00 CEST on 29 March 2026 and back on 25 October.
    clock.set(local(2026, 3, 28, 21, 0));
    sync({memo("spring", EventDate(3, 29, 1990, {.kind = EventKind::birthday, .preAlarms = {PreAlarm::oneDay}})),
          memo("autumn", EventDate(10, 25, 1990, {.kind = EventKind::birthday}))});
    // The event keeps 09:00 on the wall clock; the day before is 24 hours earlier, 08:00 winter
    // time, already past, so next year's.
    EXPECT_EQ(pendingOf("spring"), (std::vector<Slot>{{"spring", 0, local(2026, 3, 29), true},
                                                      {"spring", 1, local(2027, 3, 28, 8, 0), true}}));
    const QList<ScheduledReminder> all = service.scheduler().pending();
    // Three are pending: the spring event, its moved pre-alarm, and the autumn event.
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].at.toLocalTime(), local(2026, 3, 29));
    EXPECT_EQ(clock.now().secsTo(all[0].at), 11 * 3600) << "one hour is skipped overnight";
    // 7200 seconds is the summer offset of two hours ahead of UTC.
    EXPECT_EQ(all[0].at.offsetFromUtc(), 7200);

    clock.set(local(2026, 3, 29, 8, 59));
    EXPECT_TRUE(presenter.notices.isEmpty());
    clock.set(local(2026, 3, 29, 9, 0));
    EXPECT_EQ(presenter.notices.size(), 1);
    // Next year it is 09:00 again, though the offset at the time of showing was another.
    EXPECT_EQ(pendingOf("spring"), (std::vector<Slot>{{"spring", 0, local(2027, 3, 29), true},
                                                      {"spring", 1, local(2027, 3, 28, 8, 0), true}}));

    clock.set(local(2026, 10, 25, 9, 0));
    EXPECT_EQ(presenter.notices.size(), 2);
    // The autumn reminder is due in winter time, 3600 seconds ahead of UTC.
    EXPECT_EQ(service.scheduler().shown()[1].dueAt.offsetFromUtc(), 3600);
    EXPECT_EQ(pendingOf("autumn"), (std::vector<Slot>{{"autumn", 0, local(2027, 10, 25), true}}));
}

TEST_F(NotificationServiceTest, DayAndWeekPreAlarmsAreFixedSpansAcrossADaylightSavingChange)
{
    // Berlin: 29 March 2026 02:00 CET -> 03:00 CEST; 25 October 2026 03:00 CEST -> 02:00 CET.
    struct Case
    {
        const char* what;
        EventDate date;
        std::vector<Slot> expected;
    };
    // Day and week alarms lie exactly that many hours before the event. Across the spring change
    // they read an hour earlier on the clock, and across the autumn change an hour later. The
    // one-month alarm is the same clock time a month earlier.
    const Case cases[] = {
        {"spring, one-time: one day and one week ahead cross into winter time",
         EventDate(3, 29, 2026, {.kind = EventKind::expiry, .preAlarms = {PreAlarm::oneDay, PreAlarm::oneWeek}}),
         {{"m", 0, local(2026, 3, 29), false}, {"m", 1, local(2026, 3, 28, 8, 0), false},
          {"m", 2, local(2026, 3, 22, 8, 0), false}}},
        {"spring, yearly: the week ahead is 168 hours earlier",
         EventDate(4, 2, 1990, {.kind = EventKind::birthday, .preAlarms = {PreAlarm::oneWeek, PreAlarm::oneDay}}),
         {{"m", 0, local(2026, 4, 2), true}, {"m", 1, local(2026, 3, 26, 8, 0), true},
          {"m", 2, local(2026, 4, 1), true}}},
        {"autumn, one-time: ahead of the change it is summer time, an hour later on the clock",
         EventDate(10, 25, 2026, {.kind = EventKind::expiry, .preAlarms = {PreAlarm::oneDay, PreAlarm::oneWeek}}),
         {{"m", 0, local(2026, 10, 25), false}, {"m", 1, local(2026, 10, 24, 10, 0), false},
          {"m", 2, local(2026, 10, 18, 10, 0), false}}},
        {"autumn, yearly anniversary",
         EventDate(10, 30, 2000, {.kind = EventKind::anniversary, .preAlarms = {PreAlarm::oneWeek}}),
         {{"m", 0, local(2026, 10, 30), true}, {"m", 1, local(2026, 10, 23, 10, 0), true}}},
        {"one month ahead stays calendar arithmetic",
         EventDate(4, 15, 2026, {.kind = EventKind::expiry, .preAlarms = {PreAlarm::oneMonth}}),
         {{"m", 0, local(2026, 4, 15), false}, {"m", 1, local(2026, 3, 15, 9, 0), false}}},
    };
    // This now puts every alarm in the cases still ahead, including the one-month alarm at 09:00
    // the next day.
    clock.set(local(2026, 3, 14, 12, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NotificationService fresh(clock, presenter);
        await(fresh.syncAll({memo("m", c.date)}));
        std::vector<Slot> found;
        for (const ScheduledReminder& r : fresh.scheduler().pending())
            found.push_back({r.memoId, r.slot, r.at.toLocalTime(), r.yearly});
        std::sort(found.begin(), found.end(), [](const Slot& a, const Slot& b) { return a.slot < b.slot; });
        EXPECT_EQ(found, c.expected);
        const QDateTime event = c.expected.front().at;
        for (const ScheduledReminder& r : fresh.scheduler().pending()) {
            // Slot n's alarm is preAlarms[n - 1]. Month alarms are skipped because they follow the
            // calendar, not fixed hours.
            if (r.slot == 0 || c.date.preAlarms[r.slot - 1] == PreAlarm::oneMonth)
                continue;
            const qint64 hours = c.date.preAlarms[r.slot - 1] == PreAlarm::oneDay ? 24 : 168;
            EXPECT_EQ(r.at.secsTo(event), hours * 3600) << "slot " << r.slot;
        }
    }
}

TEST_F(NotificationServiceTest, ScheduleUsesTheSystemZoneOrUtc)
{
    await(service.init());
    // init takes the system zone, which ScopedTimeZone has set.
    EXPECT_EQ(service.scheduler().timeZone().id(), QByteArray("Europe/Berlin"));

    // With a zone id the system does not know, the scheduler falls back to UTC.
    ScopedTimeZone unknown("Nowhere/Atlantis");
    NotificationService fresh(clock, presenter);
    await(fresh.init());
    EXPECT_EQ(fresh.scheduler().timeZone(), QTimeZone::utc());
}

TEST_F(NotificationServiceTest, OverlappingPassesEndWithTheListOfThePassStartedLast)
{
    service.setPassSlice(std::chrono::milliseconds(0)); // let the event loop in before every memo
    QList<PasswordEntry> older;
    QList<PasswordEntry> newer;
    for (int i = 0; i < 5; ++i) {
        older.append(memo(QString("old%1").arg(i), EventDate(5, 1 + i)));
        newer.append(memo(QString("new%1").arg(i), EventDate(6, 1 + i)));
    }
    // old3 is in both lists, so it must remain as part of the newer list.
    newer.append(older[3]); // in both lists

    for (const bool firstPass : {true, false}) {
        SCOPED_TRACE(firstPass ? "overlapping the first pass" : "overlapping a later pass");
        // In the later-pass case, a full pass first leaves "kept" remembered, and the overlapping
        // passes must then remove it.
        if (!firstPass) {
            service.setPassSlice(std::chrono::milliseconds(1000));
            sync({memo("kept", EventDate(7, 7))});
            service.setPassSlice(std::chrono::milliseconds(0));
        }
        QCoro::Task<> first = service.syncAll(older);
        QCoro::Task<> second = service.syncAll(newer);
        // The older pass is awaited last. Whatever order the two finish in, pending and signatures
        // must end up matching the newer list.
        await(std::move(second));
        await(std::move(first));

        QStringList scheduled;
        for (const ScheduledReminder& r : service.scheduler().pending())
            scheduled.append(r.memoId);
        QStringList expected;
        for (const PasswordEntry& m : newer)
            expected.append(m.id);
        scheduled.sort();
        expected.sort();
        EXPECT_EQ(scheduled, expected);
        QStringList remembered = service.signatures().keys();
        remembered.sort();
        EXPECT_EQ(remembered, expected);

        // Nothing is left for the next pass to repair.
        sync({});
        EXPECT_TRUE(service.scheduler().pending().isEmpty());
    }
}

TEST_F(NotificationServiceTest, TheTimerSleepsUntilTheSoonestReminderButNeverLongerThanAMinute)
{
    ReminderScheduler& scheduler = service.scheduler();
    // -1 means no timer is needed because nothing is pending.
    EXPECT_EQ(scheduler.msecsUntilNextCheck(), -1) << "nothing pending";
    scheduler.schedule({1, "far", 0, "t", "b", clock.now().addDays(2), false});
    // A reminder two days off is capped at maxTimerIntervalMs; the lower bound allows up to a
    // second below the cap.
    EXPECT_GT(scheduler.msecsUntilNextCheck(), ReminderScheduler::maxTimerIntervalMs - 1000);
    EXPECT_LE(scheduler.msecsUntilNextCheck(), ReminderScheduler::maxTimerIntervalMs);
    scheduler.schedule({2, "near", 0, "t", "b", clock.now().addSecs(10), false});
    // A reminder ten seconds off brings the wait down to at most 10000 ms.
    EXPECT_GT(scheduler.msecsUntilNextCheck(), 9000);
    EXPECT_LE(scheduler.msecsUntilNextCheck(), 10000);
    scheduler.cancel("near", 0);
    // Cancelling it sets the wait again from the far reminder, so it returns to the cap.
    EXPECT_GT(scheduler.msecsUntilNextCheck(), 10000) << "re-armed for the one left";
    scheduler.cancelAll();
    EXPECT_EQ(scheduler.msecsUntilNextCheck(), -1);
}
