// Dates and times by language, from the skeletons the screens use.

#include "l10n/localized_dates.h"

#include "support/test_support.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace quorin {
namespace {

// A stored lunar 2/30 has no solar day: it is written as stored, in the language's order.
TEST(LocalizedDates, storedNumbersThatMakeNoSolarDayAreWrittenAsStored)
{
    // The numbers are placed in each language's order with no calendar check: month/day/year in
    // English, "year. month. day." in Korean, year/month/day in Japanese and day/month/year in
    // Vietnamese.
    EXPECT_EQ(LocalizedDates::formatNumbers(1940, 2, 30, QStringLiteral("en")), QStringLiteral("2/30/1940"));
    EXPECT_EQ(LocalizedDates::formatNumbers(1940, 2, 30, QStringLiteral("ko")), QStringLiteral("1940. 2. 30."));
    EXPECT_EQ(LocalizedDates::formatNumbers(1940, 2, 30, QStringLiteral("ja")), QStringLiteral("1940/2/30"));
    EXPECT_EQ(LocalizedDates::formatNumbers(1911, 2, 30, QStringLiteral("vi")), QStringLiteral("30/2/1911"));
    // Without a year, only month and day are written, in the same order.
    EXPECT_EQ(LocalizedDates::formatNumbers(std::nullopt, 2, 30, QStringLiteral("en")), QStringLiteral("2/30"));
    // A real day is formatted as any other.
    EXPECT_EQ(LocalizedDates::formatNumbers(2026, 3, 5, QStringLiteral("ko")), QStringLiteral("2026. 3. 5."));
    // 2/29 with no year is accepted just like 2/30.
    EXPECT_EQ(LocalizedDates::formatNumbers(std::nullopt, 2, 29, QStringLiteral("en")), QStringLiteral("2/29"));
}

TEST(LocalizedDates, skeletonsInTheFourLanguages)
{
    // A local time without a zone, used for every row.
    const QDateTime moment(QDate(2026, 3, 5), QTime(14, 7));
    struct Case
    {
        const char* language;
        const char* skeleton;
        const char* expected;
    };
    // The skeleton letters are y for year, M for numeric month, MMM for short month name, d for
    // day, H for 24-hour hour and m for minute. Each language arranges them itself, so "Hm" gives
    // 14:07 everywhere while "yMMMd" differs by language.
    const Case cases[] = {
        {"en", "Md", "3/5"},
        {"en", "yMd", "3/5/2026"},
        {"en", "MMMd", "Mar 5"},
        {"en", "yMMMd", "Mar 5, 2026"},
        {"en", "Hm", "14:07"},
        {"ko", "Md", "3. 5."},
        {"ko", "yMd", "2026. 3. 5."},
        {"ko", "MMMd", "3월 5일"},
        {"ko", "yMMMd", "2026년 3월 5일"},
        {"ko", "Hm", "14:07"},
        {"ja", "Md", "3/5"},
        {"ja", "yMd", "2026/3/5"},
        {"ja", "MMMd", "3月5日"},
        {"ja", "yMMMd", "2026年3月5日"},
        {"ja", "Hm", "14:07"},
        {"vi", "Md", "05/3"},
        {"vi", "yMd", "5/3/2026"},
        {"vi", "MMMd", "5 thg 3"},
        {"vi", "yMMMd", "5 thg 3, 2026"},
        {"vi", "Hm", "14:07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.skeleton);
        EXPECT_EQ(LocalizedDates::format(moment, QString::fromLatin1(c.skeleton), QString::fromLatin1(c.language)),
                  QString::fromUtf8(c.expected));
    }
}

TEST(LocalizedDates, wallClockFieldsWhateverTheTimeZone)
{
    // A local 23:30 stays 23:30 on the 31st, whatever the process's zone and ICU's default.
    const test::ScopedTimeZone zone("Asia/Seoul");
    // A local moment near midnight on the year's last day, in the zone set just above, where
    // converting to another zone could move it to another day.
    const QDateTime late(QDate(2026, 12, 31), QTime(23, 30));
    EXPECT_EQ(LocalizedDates::format(late, QStringLiteral("yMMMd"), QStringLiteral("en")), QStringLiteral("Dec 31, 2026"));
    EXPECT_EQ(LocalizedDates::format(late, QStringLiteral("Hm"), QStringLiteral("en")), QStringLiteral("23:30"));
    // A moment in UTC is accepted and formatted as well.
    const QDateTime utc(QDate(2026, 1, 1), QTime(0, 15), QTimeZone::utc());
    EXPECT_EQ(LocalizedDates::format(utc, QStringLiteral("MMMd"), QStringLiteral("en")), QStringLiteral("Jan 1"));
    // Dates without a time take the same skeletons.
    EXPECT_EQ(LocalizedDates::format(QDate(2026, 2, 28), QStringLiteral("MMMd"), QStringLiteral("ko")),
              QStringLiteral("2월 28일"));
}

TEST(LocalizedDates, invalidInputGivesEmptyText)
{
    // An invalid moment and an empty skeleton both give empty text.
    EXPECT_EQ(LocalizedDates::format(QDateTime(), QStringLiteral("yMd"), QStringLiteral("en")), QString());
    EXPECT_EQ(LocalizedDates::format(QDateTime(QDate(2026, 1, 1), QTime(0, 0)), QString(), QStringLiteral("en")),
              QString());
}

} // namespace
} // namespace quorin
