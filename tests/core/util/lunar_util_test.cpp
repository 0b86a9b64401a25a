#include "core/util/lunar_util.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>

using quorin::LunarDate;
using quorin::LunarUtil;
using quorin::test::ScopedTimeZone;

namespace {

QDateTime lunarTime(int y, int m, int d, int h, int min, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::LocalTime);
}

QDateTime utc(int y, int m, int d, int h)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0), Qt::UTC);
}

} // namespace

// Published dates of the Chinese calendar: new year (1.1) and Mid-Autumn (8.15).
TEST(LunarUtil, ConvertsPublishedFestivals)
{
    const struct { int month, day, lunarYear; QDate solar; } cases[] = {
        {1, 1, 2020, QDate(2020, 1, 25)},  {1, 1, 2021, QDate(2021, 2, 12)},
        {1, 1, 2022, QDate(2022, 2, 1)},   {1, 1, 2023, QDate(2023, 1, 22)},
        {1, 1, 2024, QDate(2024, 2, 10)},  {1, 1, 2025, QDate(2025, 1, 29)},
        {1, 1, 2026, QDate(2026, 2, 17)},  {8, 15, 2020, QDate(2020, 10, 1)},
        {8, 15, 2021, QDate(2021, 9, 21)}, {8, 15, 2022, QDate(2022, 9, 10)},
        {8, 15, 2023, QDate(2023, 9, 29)}, {8, 15, 2024, QDate(2024, 9, 17)},
        {8, 15, 2025, QDate(2025, 10, 6)},
    };
    // The conversion must not depend on the local zone (a zone west of UTC would shift days).
    const ScopedTimeZone zone("America/Los_Angeles");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.solar.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(LunarUtil::lunarToSolar(c.month, c.day, c.lunarYear), c.solar);
        EXPECT_EQ(LunarUtil::solarToLunar(c.solar), (LunarDate{c.day, false, c.month}));
    }
}

TEST(LunarUtil, LeapMonthIsMarkedAndNeverUsedForEvents)
{
    // 2020 has a leap fourth month from 23 May to 20 June.
    EXPECT_EQ(LunarUtil::solarToLunar(QDate(2020, 5, 22)), (LunarDate{30, false, 4}));
    EXPECT_EQ(LunarUtil::solarToLunar(QDate(2020, 5, 23)), (LunarDate{1, true, 4}));
    EXPECT_EQ(LunarUtil::solarToLunar(QDate(2020, 6, 20)), (LunarDate{29, true, 4}));
    EXPECT_EQ(LunarUtil::solarToLunar(QDate(2020, 6, 21)), (LunarDate{1, false, 5}));
    EXPECT_EQ(LunarUtil::lunarToSolar(4, 1, 2020), QDate(2020, 4, 23));
    EXPECT_EQ(LunarUtil::lunarToSolar(5, 1, 2020), QDate(2020, 6, 21));
    // After the ordinary 4.15 (7 May 2020) the next one is a year later, not the leap 4.15.
    const QDateTime next = LunarUtil::nextLunarOccurrence(4, 15, lunarTime(2020, 5, 10, 12, 0));
    EXPECT_EQ(next.date(), LunarUtil::lunarToSolar(4, 15, 2021));
    EXPECT_EQ(next.date().year(), 2021);
}

TEST(LunarUtil, TwelfthMonthFallsInTheNextSolarJanuary)
{
    EXPECT_EQ(LunarUtil::lunarToSolar(12, 8, 2024), QDate(2025, 1, 7));
    EXPECT_EQ(LunarUtil::solarToLunar(QDate(2025, 1, 7)), (LunarDate{8, false, 12}));
    // Early in 2025 the occurrence of the lunar year begun in 2024 is still ahead.
    EXPECT_EQ(LunarUtil::nextLunarOccurrence(12, 8, lunarTime(2025, 1, 1, 12, 0)), lunarTime(2025, 1, 7, 9, 0));
    // Once it has passed, the next one is in January of the following solar year.
    EXPECT_EQ(LunarUtil::nextLunarOccurrence(12, 8, lunarTime(2025, 1, 10, 12, 0)), lunarTime(2026, 1, 26, 9, 0));
}

TEST(LunarUtil, NextOccurrenceIsStrictlyAfterTheMomentAtNineLocal)
{
    const struct { const char* zone; int utcHourOfNine; } zones[] = {
        {"Asia/Seoul", 0},    // UTC+9
        {"Europe/Berlin", 7}, // UTC+2 in September and October
    };
    for (const auto& z : zones) {
        SCOPED_TRACE(z.zone);
        const ScopedTimeZone zone(z.zone);
        // Mid-Autumn 2024 is 17 September, in 2025 6 October.
        const QDateTime before = LunarUtil::nextLunarOccurrence(8, 15, lunarTime(2024, 9, 17, 8, 59, 59));
        EXPECT_EQ(before, lunarTime(2024, 9, 17, 9, 0));
        EXPECT_EQ(before.toUTC(), utc(2024, 9, 17, z.utcHourOfNine));
        const QDateTime atNine = LunarUtil::nextLunarOccurrence(8, 15, lunarTime(2024, 9, 17, 9, 0));
        EXPECT_EQ(atNine, lunarTime(2025, 10, 6, 9, 0));
        EXPECT_EQ(atNine.toUTC(), utc(2025, 10, 6, z.utcHourOfNine));
        EXPECT_EQ(LunarUtil::nextLunarOccurrence(8, 15, lunarTime(2024, 12, 31, 23, 0)), lunarTime(2025, 10, 6, 9, 0));
    }
}

TEST(LunarUtil, MissingDayThirtyUsesTheMonthsLastDay)
{
    // The twelfth month of the lunar year 2023 has 30 days, that of 2024 only 29.
    EXPECT_EQ(LunarUtil::lunarToSolar(12, 30, 2023), QDate(2024, 2, 9));
    EXPECT_THROW((void)LunarUtil::lunarToSolar(12, 30, 2024), std::invalid_argument);
    EXPECT_EQ(LunarUtil::nextLunarOccurrence(12, 30, lunarTime(2023, 6, 1, 12, 0)), lunarTime(2024, 2, 9, 9, 0));
    EXPECT_EQ(LunarUtil::nextLunarOccurrence(12, 30, lunarTime(2024, 6, 1, 12, 0)), lunarTime(2025, 1, 28, 9, 0));
}

TEST(LunarUtil, RejectsImpossibleArguments)
{
    EXPECT_THROW((void)LunarUtil::lunarToSolar(0, 1, 2024), std::invalid_argument);
    EXPECT_THROW((void)LunarUtil::lunarToSolar(13, 1, 2024), std::invalid_argument);
    EXPECT_THROW((void)LunarUtil::lunarToSolar(1, 31, 2024), std::invalid_argument);
    EXPECT_THROW((void)LunarUtil::nextLunarOccurrence(13, 1, lunarTime(2024, 1, 1, 0, 0)), std::invalid_argument);
    EXPECT_THROW((void)LunarUtil::nextLunarOccurrence(1, 0, lunarTime(2024, 1, 1, 0, 0)), std::invalid_argument);
    EXPECT_THROW((void)LunarUtil::solarToLunar(QDate()), std::invalid_argument);
}

TEST(LunarUtil, ConversionsRoundTripOverDecades)
{
    // Every ordinary-month day converts back to itself; the lunar year is the solar year in which
    // the lunar year began (before the new year that is the previous one).
    for (QDate date(2000, 1, 1); date < QDate(2050, 1, 1); date = date.addDays(1)) {
        const LunarDate lunar = LunarUtil::solarToLunar(date);
        if (lunar.isLeap)
            continue;
        const int lunarYear = lunar.month >= 11 && date.month() <= 2 ? date.year() - 1 : date.year();
        ASSERT_EQ(LunarUtil::lunarToSolar(lunar.month, lunar.day, lunarYear), date)
            << date.toString(Qt::ISODate).toStdString();
    }
}

TEST(LunarUtil, CellLabels)
{
    const QString prefix = QStringLiteral("윤");
    const struct { QDate date; const char* label; } cases[] = {
        {QDate(2024, 2, 10), "1.1"},
        {QDate(2020, 4, 23), "4.1"},
        {QDate(2020, 5, 23), "윤4.1"},
        {QDate(2020, 5, 24), "2"},
        {QDate(2024, 9, 17), "15"},
        {QDate(2024, 12, 30), "30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LunarUtil::lunarCellLabel(c.date, prefix), QString::fromUtf8(c.label)) << c.label;
}
