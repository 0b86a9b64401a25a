/*
 * Exercises ScheduleCalendarModel, a list model of day cells read through roles, as a standalone
 * object with no screen. A page holds six weeks starting on a Sunday (42 rows) or one week (7
 * rows); selecting a day or paging moves it. The tests cover lunar labels, including the
 * leap-month prefix that follows the language and the label cache the model keeps, event counts,
 * the today mark, selection moves that carry the page along, and the bounds at both ends of the
 * supported range. The two helpers find a day's row and read its label after selecting that day.
 */
#include "features/schedule/lunar_label_cache.h"
#include "features/schedule/schedule_calendar_model.h"

#include <gtest/gtest.h>

using namespace quorin;

namespace {

// Walks the current page only; a day that is not on it gives an invalid index.
QModelIndex cellOf(const ScheduleCalendarModel& model, const QDate& day)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row).data(ScheduleCalendarModel::DateRole).toDate() == day)
            return model.index(row);
    }
    return {};
}

QString labelOn(ScheduleCalendarModel& model, const QDate& day)
{
    // Selecting the day first makes its page the current one, so the cell can be found.
    model.selectDate(day);
    const QModelIndex cell = cellOf(model, day);
    EXPECT_TRUE(cell.isValid()) << day.toString(Qt::ISODate).toStdString();
    return cell.data(ScheduleCalendarModel::LunarLabelRole).toString();
}

// The first day of a lunar month shows month.day, a leap month's first day adds a prefix, and any
// other day shows just the day number.
TEST(ScheduleLunarLabels, FirstDaysLeapMonthsAndOrdinaryDays)
{
    ScheduleCalendarModel model;
    model.setLunarLabels(true);
    EXPECT_EQ(labelOn(model, QDate(2020, 4, 23)), "4.1");
    EXPECT_EQ(labelOn(model, QDate(2020, 5, 23)), "L4.1"); // the leap fourth month begins
    EXPECT_EQ(labelOn(model, QDate(2020, 5, 24)), "2");
    EXPECT_EQ(labelOn(model, QDate(2024, 2, 10)), "1.1"); // lunar new year
}

TEST(ScheduleLunarLabels, LeapPrefixFollowsTheLanguageAfterASwitch)
{
    ScheduleCalendarModel model;
    model.setLunarLabels(true);
    const QDate leapStart(2020, 5, 23);
    const struct
    {
        const char* language;
        QString label;
    } cases[] = {
        {"en", "L4.1"}, {"ko", "윤4.1"}, {"ja", "閏4.1"}, {"vi", "N4.1"}, {"en", "L4.1"},
    };
    for (const auto& c : cases) {
        model.setLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(labelOn(model, leapStart), c.label) << c.language;
    }
}

TEST(ScheduleLunarLabels, OffMeansNoLabelsAndTheCacheIsReused)
{
    ScheduleCalendarModel model;
    model.selectDate(QDate(2020, 5, 23));
    // With lunar labels off, which is the starting state, the label role is empty.
    EXPECT_EQ(cellOf(model, QDate(2020, 5, 23)).data(ScheduleCalendarModel::LunarLabelRole).toString(), "");
    model.setLunarLabels(true);
    const qsizetype held = model.lunarCache().size();
    // Turning labels on fills the cache with one entry per cell of the page, 42.
    EXPECT_EQ(held, 42);
    model.nextPage();
    model.previousPage();
    // The next page brings 42 cells, 7 of them already cached, so 35 new entries; the way back is
    // all cached, giving 42 + 35 = 77.
    EXPECT_EQ(model.lunarCache().size(), held + 42 - 7); // the pages of May and June 2020 share a week
}

TEST(ScheduleCalendar, MonthPageIsSixWeeksFromSunday)
{
    ScheduleCalendarModel model;
    model.selectDate(QDate(2026, 12, 16));
    ASSERT_EQ(model.rowCount(), 42);
    EXPECT_EQ(model.pageStart(), QDate(2026, 11, 29)); // the Sunday before 1 December
    EXPECT_EQ(model.title(), "December 2026");
    EXPECT_EQ(model.dayNames().first(), "Sun");
    // The first cell is the Sunday before the month starts, so it lies outside the month.
    EXPECT_FALSE(model.index(0).data(ScheduleCalendarModel::InMonthRole).toBool());
    EXPECT_TRUE(cellOf(model, QDate(2026, 12, 1)).data(ScheduleCalendarModel::InMonthRole).toBool());
    EXPECT_TRUE(cellOf(model, QDate(2026, 12, 16)).data(ScheduleCalendarModel::SelectedRole).toBool());

    // In week format the page is the Sunday-to-Saturday week of the selected day, and nextPage
    // moves it seven days on.
    model.setFormat(ScheduleCalendarModel::Format::Week);
    ASSERT_EQ(model.rowCount(), 7);
    EXPECT_EQ(model.pageStart(), QDate(2026, 12, 13));
    model.nextPage();
    EXPECT_EQ(model.pageStart(), QDate(2026, 12, 20));
}

TEST(ScheduleCalendar, EventCountsTodayAndKeyboardMoves)
{
    ScheduleCalendarModel model;
    model.selectDate(QDate(2026, 12, 31));
    model.setToday(QDate(2026, 12, 16));
    // Counts are keyed by Julian day number; any day without an entry reads 0.
    model.setEventCounts({{QDate(2026, 12, 24).toJulianDay(), 2}});
    EXPECT_EQ(cellOf(model, QDate(2026, 12, 24)).data(ScheduleCalendarModel::EventCountRole).toInt(), 2);
    EXPECT_EQ(cellOf(model, QDate(2026, 12, 23)).data(ScheduleCalendarModel::EventCountRole).toInt(), 0);
    EXPECT_TRUE(cellOf(model, QDate(2026, 12, 16)).data(ScheduleCalendarModel::TodayRole).toBool());
    // moveSelection counts in days, and when the selection leaves the page the page follows it.
    model.moveSelection(1); // into January: the page follows
    EXPECT_EQ(model.selectedDate(), QDate(2027, 1, 1));
    EXPECT_EQ(model.title(), "January 2027");
    model.moveSelection(-7);
    EXPECT_EQ(model.selectedDate(), QDate(2026, 12, 25));
}

// The first page's opening Sunday lies before the range and is marked out of range; selectDate
// refuses a day before the start and returns false; moveSelection stops at the first or last day
// instead of going past it; on the last page nextPage leaves the focused date where it is.
TEST(ScheduleCalendar, StaysWithinTwoThousandToTwentyOneHundred)
{
    ScheduleCalendarModel model;
    model.selectDate(QDate(2000, 1, 15));
    EXPECT_FALSE(model.canGoBack());
    EXPECT_FALSE(model.index(0).data(ScheduleCalendarModel::InRangeRole).toBool()); // 26 Dec 1999
    EXPECT_FALSE(model.selectDate(QDate(1999, 12, 31)));
    model.moveSelection(-30);
    EXPECT_EQ(model.selectedDate(), QDate(2000, 1, 1));
    model.selectDate(QDate(2099, 12, 20));
    EXPECT_TRUE(model.canGoForward()); // January 2100 holds the last day
    model.selectDate(QDate(2100, 1, 1));
    EXPECT_FALSE(model.canGoForward());
    model.nextPage();
    EXPECT_EQ(model.focusedDate(), QDate(2100, 1, 1));
    model.moveSelection(1);
    EXPECT_EQ(model.selectedDate(), QDate(2100, 1, 1));
}

} // namespace
