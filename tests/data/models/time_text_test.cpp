/*
 * Tests the conversion between QDateTime and ISO 8601 text. Local times are written without a
 * zone, while UTC and offset times are written as their UTC instant with Z; reading accepts
 * several ISO forms, offsets and fraction lengths. An optional microsecond count carries digits
 * below the millisecond through a read and a write, and SubMillisecond ties that count to the time
 * it was read with. Each test pins the process zone with ScopedTimeZone so local results do not
 * depend on the machine.
 */
#include "data/models/time_text.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace quorin;
using quorin::test::ScopedTimeZone;

namespace {

QDateTime textTime(int year, int month, int day, int hour, int minute, int second = 0, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::LocalTime);
}

QDateTime utc(int year, int month, int day, int hour, int minute, int second = 0, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::UTC);
}

} // namespace

TEST(TimeText, WritesLocalWithoutZoneAndUtcWithZ)
{
    const ScopedTimeZone tz("Asia/Seoul");
    EXPECT_EQ(json::timeText(textTime(2026, 3, 1, 9, 0)), "2026-03-01T09:00:00.000");
    EXPECT_EQ(json::timeText(textTime(999, 12, 31, 23, 59, 59, 7)), "0999-12-31T23:59:59.007");
    EXPECT_EQ(json::timeText(utc(2026, 3, 1, 0, 0, 0, 120)), "2026-03-01T00:00:00.120Z");
    // 09:00 at an offset of +09:00 is the instant 00:00 UTC, and that instant is what gets
    // written.
    EXPECT_EQ(json::timeText(QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::OffsetFromUTC, 9 * 3600)),
              "2026-03-01T00:00:00.000Z");
    EXPECT_THROW((void)json::timeText(QDateTime()), FormatException);
}

TEST(TimeText, ReadsIso8601)
{
    const ScopedTimeZone tz("Europe/Berlin");
    const struct
    {
        const char* text;
        QDateTime expected;
    } cases[] = {
        {"2026-03-01T09:00:00.000", textTime(2026, 3, 1, 9, 0)},
        {"2026-03-01T09:00:00", textTime(2026, 3, 1, 9, 0)},
        {"2026-03-01T09:05", textTime(2026, 3, 1, 9, 5)},
        {"2026-03-01", textTime(2026, 3, 1, 0, 0)},
        {"2026-03-01 09:00:00.5", textTime(2026, 3, 1, 9, 0, 0, 500)},
        {"2026-03-01T09:00:00.123456", textTime(2026, 3, 1, 9, 0, 0, 123)},
        {"20260301T090010", textTime(2026, 3, 1, 9, 0, 10)},
        {"2026-03-01T09:00:00.000Z", utc(2026, 3, 1, 9, 0)},
        {"2026-03-01T09:00:00z", utc(2026, 3, 1, 9, 0)},
        {"2026-03-01T09:00:00+09:00", utc(2026, 3, 1, 0, 0)},
        {"2026-03-01T09:00:00.250-0130", utc(2026, 3, 1, 10, 30, 0, 250)},
        {"2026-03-01T09:00:00+05", utc(2026, 3, 1, 4, 0)},
    };
    for (const auto& c : cases) {
        const auto time = json::parseTimeText(c.text);
        ASSERT_TRUE(time) << c.text;
        EXPECT_EQ(*time, c.expected) << c.text;
        // The spec is checked on its own because QDateTime equality compares instants, so a local
        // and a UTC value for the same moment would pass the line above.
        EXPECT_EQ(time->timeSpec(), c.expected.timeSpec()) << c.text;
    }
    // A zoned time goes back out as the same instant in UTC.
    EXPECT_EQ(json::timeText(*json::parseTimeText("2026-03-01T09:00:00+09:00")), "2026-03-01T00:00:00.000Z");
}

TEST(TimeText, KeepsMicrosecondsBelowTheMillisecond)
{
    const ScopedTimeZone tz("Europe/Berlin");
    const struct
    {
        const char* text;
        int micros;
        const char* written;
    } cases[] = {
        {"2026-03-01T09:00:00.123456", 456, "2026-03-01T09:00:00.123456"},
        {"2026-03-01T09:00:00.000001", 1, "2026-03-01T09:00:00.000001"},
        {"2026-03-01T09:00:00.000250Z", 250, "2026-03-01T09:00:00.000250Z"},
        {"2026-03-01T09:00:00.1234", 400, "2026-03-01T09:00:00.123400"},
        {"2026-03-01T09:00:00.1234569", 456, "2026-03-01T09:00:00.123456"},
        {"2026-03-01T09:00:00.123000", 0, "2026-03-01T09:00:00.123"},
        {"2026-03-01T09:00:00", 0, "2026-03-01T09:00:00.000"},
    };
    for (const auto& c : cases) {
        int micros = -1;
        const auto time = json::parseTimeText(c.text, &micros);
        ASSERT_TRUE(time) << c.text;
        EXPECT_EQ(micros, c.micros) << c.text;
        EXPECT_EQ(json::timeText(*time, micros), c.written) << c.text;
    }
    EXPECT_THROW((void)json::timeText(textTime(2026, 3, 1, 9, 0), 1000), FormatException);

    // The rest belongs to the time it was read with: a field that holds another time drops it.
    const QDateTime read = *json::parseTimeText("2026-03-01T09:00:00.123456");
    const SubMillisecond rest{read, 456};
    EXPECT_EQ(rest.microsFor(read), 456);
    // One millisecond later the time no longer matches the one that was read, so the rest counts
    // as 0.
    EXPECT_EQ(rest.microsFor(read.addMSecs(1)), 0);
}

TEST(TimeText, RejectsWhatIsNotATime)
{
    // Each must fail: wrong separators, a leading space or sign, cut-off text, fields out of
    // range, February 29 in a year without one, hour 24 and a 24-hour offset, an empty fraction,
    // trailing text, and a zone on a date alone.
    for (const char* text : {"", "yesterday", "2026/03/01", " 2026-03-01", "2026-03-01T", "2026-13-01T00:00:00",
                             "2026-02-29T00:00:00", "2026-03-01T24:00:00", "2026-03-01T09:60:00",
                             "2026-03-01T09:00:61", "2026-03-01T09:00:00+24:00", "2026-03-01T09:00:00.Z",
                             "2026-03-01T09:00:00.000Zjunk", "2026-03-01Z", "+2026-03-01T09:00:00"}) {
        EXPECT_FALSE(json::parseTimeText(text)) << text;
    }
    EXPECT_THROW((void)json::requireTime(Json::parse(R"({"at":"2026-02-30T00:00:00"})"), "at"), FormatException);
    // Only strings are read, so epoch milliseconds and null throw just as an impossible date does.
    EXPECT_THROW((void)json::requireTime(Json::parse(R"({"at":1767225600000})"), "at"), FormatException);
    EXPECT_THROW((void)json::requireTime(Json::parse(R"({"at":null})"), "at"), FormatException);
}

TEST(TimeText, LocalTimeThatTheZoneSkipsStillReads)
{
    // Written in Seoul, read in Berlin on the night the clocks go forward: the vault must still open.
    const ScopedTimeZone tz("Europe/Berlin");
    const auto time = json::parseTimeText("2026-03-29T02:30:00.000");
    ASSERT_TRUE(time);
    // 02:30 does not exist that night in Berlin, so the read moves it forward one hour to 03:30
    // rather than failing.
    EXPECT_EQ(*time, textTime(2026, 3, 29, 3, 30));
    EXPECT_EQ(json::timeText(*time), "2026-03-29T03:30:00.000");
}

TEST(TimeText, YearsThatCannotBeReadBackAreNotWritten)
{
    // Year 10000 and year -1 cannot be written as the four plain digits the reader needs, so
    // writing throws.
    EXPECT_THROW((void)json::timeText(QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC)), FormatException);
    EXPECT_THROW((void)json::timeText(QDateTime(QDate(-1, 1, 1), QTime(0, 0), Qt::UTC)), FormatException);
}
