/*
 * Tests EventDate: its JSON form, its defaults and read failures, and how out-of-range month and
 * day values behave. It also tests baseOccurrence, which picks the next nine o'clock occurrence
 * relative to a given moment, and PreAlarmDuration::before, which places alarm times. The
 * occurrence and alarm tests run under ScopedTimeZone, so the clock-change rules of a chosen zone
 * apply. The local helper builds wall-clock local times that default to nine o'clock, the hour
 * every occurrence is expected to land on.
 */
#include "data/models/event_date.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace quorin;
using quorin::test::ScopedTimeZone;

namespace {

QDateTime local(int year, int month, int day, int hour = 9, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

} // namespace

TEST(EventDateJson, WritesEveryKeyInOrder)
{
    // The absent year is written as null rather than left out. Repeated pre-alarms keep their
    // order and count.
    const EventDate date(2, 29, std::nullopt,
                         {.kind = EventKind::expiry,
                          .calendar = CalendarType::lunar,
                          .repeatYearly = true,
                          .preAlarms = {PreAlarm::oneWeek, PreAlarm::oneDay, PreAlarm::oneWeek}});
    const std::string text = date.toJson().dump();
    EXPECT_EQ(text, R"({"month":2,"day":29,"year":null,"kind":"expiry","calendar":"lunar",)"
                    R"("repeatYearly":true,"preAlarms":["oneWeek","oneDay","oneWeek"]})");
    EXPECT_EQ(EventDate::fromJson(Json::parse(text)), date);
}

TEST(EventDateJson, AbsentKeysTakeDefaults)
{
    // A null kind reads like an absent one, giving anniversary, solar calendar, no yearly repeat
    // and no alarms.
    const EventDate date = EventDate::fromJson(Json::parse(R"({"month":3,"day":1,"year":null,"kind":null})"));
    EXPECT_EQ(date, EventDate(3, 1));
    EXPECT_EQ(date.kind, EventKind::anniversary);
    EXPECT_EQ(date.calendar, CalendarType::solar);
    EXPECT_FALSE(date.repeatYearly);
    EXPECT_TRUE(date.preAlarms.isEmpty());
    EXPECT_FALSE(date.year);
}

TEST(EventDateJson, RepeatYearlyOnlyForDueDates)
{
    // For the anniversary and birthday kinds, repeatYearly is dropped both when built in code and
    // when read from JSON. An expiry keeps it.
    const EventDate built(5, 5, 2020, {.kind = EventKind::anniversary, .repeatYearly = true});
    EXPECT_FALSE(built.repeatYearly);
    EXPECT_EQ(built.toJson()["repeatYearly"], false);

    const EventDate read =
        EventDate::fromJson(Json::parse(R"({"month":5,"day":5,"kind":"birthday","repeatYearly":true})"));
    EXPECT_FALSE(read.repeatYearly);
    EXPECT_TRUE(EventDate::fromJson(Json::parse(R"({"month":5,"day":5,"kind":"expiry","repeatYearly":true})"))
                    .repeatYearly);
}

TEST(EventDateJson, BadInputFails)
{
    // Each text breaks one rule: a missing month or day, or a number given as text or as a
    // fraction. Others give an unknown or wrongly cased enum name, pre-alarms that are not an
    // array or hold an unknown or null item, a year too large to read, or a top-level value that
    // is not an object.
    const char* cases[] = {
        R"({"day":1})",
        R"({"month":1})",
        R"({"month":"1","day":1})",
        R"({"month":1.5,"day":1})",
        R"({"month":1,"day":1,"year":"2026"})",
        R"({"month":1,"day":1,"kind":"weekly"})",
        R"({"month":1,"day":1,"kind":"Birthday"})",
        R"({"month":1,"day":1,"calendar":1})",
        R"({"month":1,"day":1,"repeatYearly":"true"})",
        R"({"month":1,"day":1,"preAlarms":"oneDay"})",
        R"({"month":1,"day":1,"preAlarms":["oneYear"]})",
        R"({"month":1,"day":1,"preAlarms":[null]})",
        R"({"month":1,"day":1,"year":4294967296})",
        R"([1,1])",
        R"("1/1")",
    };
    for (const char* text : cases)
        EXPECT_THROW((void)EventDate::fromJson(Json::parse(text)), FormatException) << text;
}

TEST(EventDateJson, OutOfRangeDatesReadAndHaveNoOccurrence)
{
    // Records another writer made: they must open, keep their values and fall on no day.
    const struct
    {
        const char* text;
        int month;
        int day;
    } cases[] = {
        {R"({"month":0,"day":5})", 0, 5},
        {R"({"month":13,"day":1})", 13, 1},
        {R"({"month":1,"day":0})", 1, 0},
        {R"({"month":2,"day":32,"kind":"expiry","preAlarms":["oneDay"]})", 2, 32},
        {R"({"month":-2147483648,"day":2147483647})", -2147483647 - 1, 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const EventDate date = EventDate::fromJson(Json::parse(c.text));
        EXPECT_EQ(date.month, c.month);
        EXPECT_EQ(date.day, c.day);
        EXPECT_FALSE(date.hasOccurrence());
        EXPECT_FALSE(date.baseOccurrence().isValid());
        EXPECT_EQ(EventDate::fromJson(date.toJson()), date);
    }
    EXPECT_TRUE(EventDate(12, 31).hasOccurrence());
    EXPECT_THROW(EventDate(13, 1), std::invalid_argument); // built in code, the range still holds
}

struct OccurrenceCase
{
    const char* what;
    EventDate date;
    QDateTime now;
    QDateTime expected;
};

TEST(EventDateOccurrence, FollowsTheRules)
{
    // Each case runs under both zones and expects the same wall-clock result, so results must not
    // depend on the zone's offset from UTC.
    for (const char* zone : {"Asia/Seoul", "Europe/Berlin"}) {
        const ScopedTimeZone tz(zone);
        // Nine o'clock on the day itself counts only while now is before it; at nine exactly, the
        // next year's date is chosen. Anniversaries and birthdays ignore their year. A one-time
        // expiry keeps its year even when past, uses the current year when it has none, and is
        // read as solar even if marked lunar. A day past the month's end rolls forward: 29
        // February in a common year becomes 1 March, and 31 April becomes 1 May. Lunar dates are
        // converted to the solar day of the year in question.
        const OccurrenceCase cases[] = {
            {"birthday today before nine", EventDate(5, 10, 1990, {.kind = EventKind::birthday}),
             local(2026, 5, 10, 8, 59, 59), local(2026, 5, 10)},
            {"birthday today at nine exactly", EventDate(5, 10, 1990, {.kind = EventKind::birthday}),
             local(2026, 5, 10), local(2027, 5, 10)},
            {"birthday today after nine", EventDate(5, 10, std::nullopt, {.kind = EventKind::birthday}),
             local(2026, 5, 10, 15), local(2027, 5, 10)},
            {"anniversary ignores its year", EventDate(12, 24, 2001), local(2026, 5, 1), local(2026, 12, 24)},
            {"yearly due date passed", EventDate(1, 15, 2024, {.kind = EventKind::expiry, .repeatYearly = true}),
             local(2026, 5, 1), local(2027, 1, 15)},
            {"one-time due date stays in the past", EventDate(1, 15, 2025, {.kind = EventKind::expiry}),
             local(2026, 5, 1), local(2025, 1, 15)},
            {"one-time due date without year is this year", EventDate(1, 15, std::nullopt, {.kind = EventKind::expiry}),
             local(2026, 5, 1), local(2026, 1, 15)},
            {"one-time lunar due date is taken as solar",
             EventDate(8, 15, 2026, {.kind = EventKind::expiry, .calendar = CalendarType::lunar}), local(2026, 1, 1),
             local(2026, 8, 15)},
            {"29 February outside a leap year", EventDate(2, 29), local(2026, 1, 1), local(2026, 3, 1)},
            {"29 February after it, next year a leap year", EventDate(2, 29), local(2027, 3, 5), local(2028, 2, 29)},
            {"31 April runs into May", EventDate(4, 31), local(2026, 1, 1), local(2026, 5, 1)},
            {"31 February of a one-time date", EventDate(2, 31, 2028, {.kind = EventKind::expiry}),
             local(2026, 1, 1), local(2028, 3, 2)},
            {"lunar new year ahead", EventDate(1, 1, 1990, {.kind = EventKind::birthday, .calendar = CalendarType::lunar}),
             local(2026, 1, 10), local(2026, 2, 17)},
            {"lunar new year at nine exactly", EventDate(1, 1, std::nullopt, {.calendar = CalendarType::lunar}),
             local(2026, 2, 17), local(2027, 2, 7)},
            {"yearly lunar due date",
             EventDate(8, 15, 2020, {.kind = EventKind::expiry, .calendar = CalendarType::lunar, .repeatYearly = true}),
             local(2026, 5, 1), local(2026, 9, 25)},
            {"daylight-saving start day", EventDate(3, 29), local(2026, 3, 29, 1, 30), local(2026, 3, 29)},
            {"daylight-saving end day", EventDate(10, 25), local(2026, 10, 25, 2, 30), local(2026, 10, 25)},
        };
        // The result must also be a local time at nine o'clock exactly. In the clock-change rows,
        // a now near the changed hour must still yield that day's nine o'clock.
        for (const auto& c : cases) {
            const QDateTime occurrence = c.date.baseOccurrence(c.now);
            EXPECT_EQ(occurrence, c.expected) << zone << ": " << c.what << ": got "
                                              << occurrence.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(occurrence.timeSpec(), Qt::LocalTime) << c.what;
            EXPECT_EQ(occurrence.time(), QTime(9, 0)) << c.what;
        }
    }
}

TEST(EventDateOccurrence, MomentInUtcIsJudgedInLocalTime)
{
    const ScopedTimeZone tz("Asia/Seoul");
    // 2026-05-10 00:30 UTC is 09:30 in Seoul: today's nine o'clock has passed.
    const QDateTime now(QDate(2026, 5, 10), QTime(0, 30), Qt::UTC);
    EXPECT_EQ(EventDate(5, 10).baseOccurrence(now), local(2027, 5, 10));
}

TEST(PreAlarmDuration, OneMonthIsTheSameDayOfThePreviousMonth)
{
    const ScopedTimeZone tz("Europe/Berlin");
    // One month back keeps the day number and the time of day, and a day past the previous month's
    // end rolls forward by the overflow. For example, 31 March steps back to 31 February, which
    // gives 3 March in a common year and 2 March in a leap year. Seconds are dropped, as the row
    // at nine and 45 seconds shows.
    const struct
    {
        QDateTime event;
        QDateTime expected;
    } cases[] = {
        {local(2026, 3, 31), local(2026, 3, 3)},
        {local(2028, 3, 31), local(2028, 3, 2)},
        {local(2027, 1, 15), local(2026, 12, 15)},
        {local(2026, 5, 31), local(2026, 5, 1)},
        {local(2026, 4, 15, 9, 0, 45), local(2026, 3, 15)},
        // Across the spring change the wall clock stays at 09:00.
        {local(2026, 4, 20), local(2026, 3, 20)},
        // A wall-clock time that the change skips lands just after it.
        {local(2026, 4, 29, 2, 30), local(2026, 3, 29, 3, 30)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PreAlarmDuration::before(PreAlarm::oneMonth, c.event), c.expected)
            << c.event.toString(Qt::ISODate).toStdString();
    }
}

TEST(PreAlarmDuration, DayAndWeekAreSpansOfTheTimeLine)
{
    {
        // oneDay and oneWeek subtract a fixed span of real time, so across a clock change the
        // alarm shifts by the hour gained or lost. Twenty-four hours before nine on the
        // spring-forward day is eight the day before, and on the fall-back day it is ten.
        const ScopedTimeZone tz("Europe/Berlin");
        // The clocks go forward on 29 March 2026 and back on 25 October 2026.
        EXPECT_EQ(PreAlarmDuration::before(PreAlarm::oneDay, local(2026, 3, 29)), local(2026, 3, 28, 8));
        EXPECT_EQ(PreAlarmDuration::before(PreAlarm::oneWeek, local(2026, 4, 1)), local(2026, 3, 25, 8));
        EXPECT_EQ(PreAlarmDuration::before(PreAlarm::oneDay, local(2026, 10, 25)), local(2026, 10, 24, 10));
        EXPECT_EQ(PreAlarmDuration::before(PreAlarm::oneWeek, local(2026, 6, 10)), local(2026, 6, 3));
    }
    {
        const ScopedTimeZone tz("Asia/Seoul");
        // In this zone no clock change falls inside these spans, so both alarms stay at nine.
        EXPECT_EQ(PreAlarmDuration::before(PreAlarm::oneDay, local(2026, 3, 29)), local(2026, 3, 28));
        EXPECT_EQ(PreAlarmDuration::before(PreAlarm::oneWeek, local(2026, 3, 1)), local(2026, 2, 22));
    }
}
