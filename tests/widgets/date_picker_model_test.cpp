// The date picker's month grid: six weeks from the Sunday on or before the first of the month, the
// cursor kept within the bounds, months moved keeping the day where the month has it, and day and
// month names in the interface language.

#include "widgets/date_picker_model.h"

#include <gtest/gtest.h>

using quorin::DatePickerModel;

namespace {

QDate cellDate(const DatePickerModel& model, int row)
{
    return model.data(model.index(row), DatePickerModel::DateRole).toDate();
}

TEST(DatePickerModel, gridStartsOnTheSundayOnOrBeforeTheFirst)
{
    struct Case
    {
        QDate cursor;
        QDate firstCell;
    };
    const Case cases[] = {
        {QDate(2026, 12, 16), QDate(2026, 11, 29)}, // the 1st is a Tuesday
        {QDate(2026, 2, 10), QDate(2026, 2, 1)},    // the 1st is a Sunday: no days of January
        {QDate(2026, 8, 31), QDate(2026, 7, 26)},   // the 1st is a Saturday
    };
    for (const Case& c : cases) {
        DatePickerModel model;
        model.configure(QStringLiteral("1900-01-01"), c.cursor.toString(Qt::ISODate), QStringLiteral("2200-01-01"));
        EXPECT_EQ(model.rowCount(), 42);
        EXPECT_EQ(cellDate(model, 0), c.firstCell);
        EXPECT_EQ(cellDate(model, 0).dayOfWeek(), Qt::Sunday);
        EXPECT_EQ(model.data(model.index(41), DatePickerModel::DateRole).toDate(), c.firstCell.addDays(41));
        const int cursorRow = static_cast<int>(c.firstCell.daysTo(c.cursor));
        EXPECT_TRUE(model.data(model.index(cursorRow), DatePickerModel::CursorRole).toBool());
        EXPECT_TRUE(model.data(model.index(cursorRow), DatePickerModel::InMonthRole).toBool());
    }
}

TEST(DatePickerModel, boundsHoldTheCursorAndMarkTheSelectableDays)
{
    DatePickerModel model;
    model.configure(QStringLiteral("2026-12-16"), QStringLiteral("2020-05-05"), QStringLiteral("2027-01-10"));
    EXPECT_EQ(model.cursor(), QDate(2026, 12, 16)); // an initial day before the first opens on the first
    EXPECT_FALSE(model.canGoBack());
    EXPECT_TRUE(model.canGoForward());
    // 2026-12-15 (cell 16) is out of range, 2026-12-16 (cell 17) in range.
    EXPECT_FALSE(model.data(model.index(16), DatePickerModel::SelectableRole).toBool());
    EXPECT_TRUE(model.data(model.index(17), DatePickerModel::SelectableRole).toBool());

    model.moveDays(-1);
    EXPECT_EQ(model.cursor(), QDate(2026, 12, 16));
    model.moveMonths(1);
    EXPECT_EQ(model.cursor(), QDate(2027, 1, 10)); // a month on is the 16th, past the last day
    EXPECT_FALSE(model.canGoForward());
    model.moveDays(30);
    EXPECT_EQ(model.cursor(), QDate(2027, 1, 10));
    model.setCursorIso(QStringLiteral("2030-01-01"));
    EXPECT_EQ(model.cursor(), QDate(2027, 1, 10));
    model.setCursorIso(QStringLiteral("not a date"));
    EXPECT_EQ(model.cursorIso(), QStringLiteral("2027-01-10"));
}

TEST(DatePickerModel, monthMovesKeepTheDayOrTakeTheMonthsLast)
{
    DatePickerModel model;
    model.configure({}, QStringLiteral("2024-01-31"), {});
    model.moveMonths(1);
    EXPECT_EQ(model.cursor(), QDate(2024, 2, 29));
    model.moveMonths(12);
    EXPECT_EQ(model.cursor(), QDate(2025, 2, 28));
    model.moveMonths(-1);
    EXPECT_EQ(model.cursor(), QDate(2025, 1, 28));
    EXPECT_EQ(model.year(), 2025);
    EXPECT_EQ(model.month(), 1);
}

// A birthday in 1960 is two choices away, not 800 presses of the month arrows.
TEST(DatePickerModel, aYearAndAMonthAreChosenAtOnceWithinTheRange)
{
    DatePickerModel model;
    model.configure(QStringLiteral("1900-01-01"), QStringLiteral("2026-03-31"), QStringLiteral("2200-01-01"));
    const QVariantList years = model.years();
    ASSERT_EQ(years.size(), 301);
    EXPECT_EQ(years.first().toInt(), 1900);
    EXPECT_EQ(years.last().toInt(), 2200);
    model.showYearMonth(1960, 2);
    EXPECT_EQ(model.cursor(), QDate(1960, 2, 29)); // the 31st: February's last day
    EXPECT_EQ(model.year(), 1960);
    EXPECT_EQ(model.month(), 2);
    model.showYearMonth(1961, 2);
    EXPECT_EQ(model.cursor(), QDate(1961, 2, 28));

    // Outside the range: the nearest selectable day.
    model.configure(QStringLiteral("2026-12-16"), QStringLiteral("2026-12-20"), QStringLiteral("2200-01-01"));
    model.showYearMonth(2026, 1);
    EXPECT_EQ(model.cursor(), QDate(2026, 12, 16));
    model.showYearMonth(2200, 5);
    EXPECT_EQ(model.cursor(), QDate(2200, 1, 1));
    EXPECT_EQ(model.years().size(), 175);

    const QStringList months = model.monthNames();
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.first(), QStringLiteral("January"));
    model.setLanguage(QStringLiteral("ko"));
    EXPECT_EQ(model.monthNames().at(11), QStringLiteral("12월"));
}

TEST(DatePickerModel, namesFollowTheLanguage)
{
    DatePickerModel model;
    model.configure({}, QStringLiteral("2026-12-16"), {});
    EXPECT_EQ(model.dayNames().size(), 7);
    EXPECT_EQ(model.dayNames().first(), QStringLiteral("S"));
    EXPECT_EQ(model.monthTitle(), QStringLiteral("December 2026"));
    model.setLanguage(QStringLiteral("ko"));
    EXPECT_EQ(model.dayNames().first(), QStringLiteral("일"));
    EXPECT_EQ(model.dayNames().at(6), QStringLiteral("토"));
    EXPECT_EQ(model.monthTitle(), QStringLiteral("2026년 12월"));
    EXPECT_TRUE(model.cursorTitle().contains(QStringLiteral("16"))) << model.cursorTitle().toStdString();
}

} // namespace
