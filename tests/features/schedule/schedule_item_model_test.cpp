/*
 * Checks ScheduleItemModel's rows: the D-day text counted in calendar days across Berlin's
 * daylight-saving changes, the 09:00 rollover of a yearly birthday, the subtitle's year and lunar
 * marks, and the kind and day filters. Helpers build local times at 09:00 by default and items
 * titled "Item " plus their id. ddayOf feeds one item into a fresh model whose today is the date
 * of the given moment, then reads the first row's D-day.
 */
#include "features/schedule/schedule_item_model.h"
#include "l10n/app_localizations.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

// Defaults to 09:00; Qt::LocalTime makes the result follow whatever zone a ScopedTimeZone has set.
QDateTime local(int year, int month, int day, int hour = 9, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime);
}

ScheduleItem item(const QString& id, const QDateTime& date, EventKind kind = EventKind::anniversary,
                  bool lunar = false, bool repeat = false)
{
    return ScheduleItem{id, QStringLiteral("Item ") + id, date, kind, lunar, repeat};
}

/// The model's rows as "title|subtitle|dday".
QStringList rows(const ScheduleItemModel& model)
{
    // Builds one "title|subtitle|dday" string per row, so a whole model is checked in a single
    // comparison.
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        out.append(index.data(ScheduleItemModel::TitleRole).toString() + "|"
                   + index.data(ScheduleItemModel::SubtitleRole).toString() + "|"
                   + index.data(ScheduleItemModel::DdayRole).toString());
    }
    return out;
}

QString ddayOf(const QDateTime& event, const QDateTime& now)
{
    (void)AppLocalizations::instance(); // installs the English texts
    ScheduleItemModel model;
    // Only the date of now reaches the model, so the hour in each case changes nothing here; 23:30
    // on March 28 and 01:00 on March 29 count from their dates alone.
    model.setToday(now.date());
    model.setItems(std::make_shared<const QList<ScheduleItem>>(QList<ScheduleItem>{item("a", event)}));
    return model.index(0).data(ScheduleItemModel::DdayRole).toString();
}

struct DdayCase
{
    // Streamed with a failing check, so the failing row of the table can be told.
    const char* name;
    QDateTime now;
    QDateTime event;
    const char* expected;
};

TEST(ScheduleDday, CountsCalendarDaysAcrossDaylightSavingChanges)
{
    // Under Berlin time the spring and autumn change days have 23 and 25 hours, yet each case
    // expects a count of whole dates: January 1 to December 31, 2026, gives D-364, and a date
    // already behind gives Past.
    const ScopedTimeZone tz("Europe/Berlin");
    // The clocks go forward on 29 March 2026 (a 23-hour day) and back on 25 October 2026 (25 hours).
    const DdayCase cases[] = {
        {"day before spring change", local(2026, 3, 28, 12), local(2026, 3, 29), "D-1"},
        {"over the spring change", local(2026, 3, 28, 23, 30), local(2026, 3, 30), "D-2"},
        {"day of spring change", local(2026, 3, 29, 1), local(2026, 3, 30), "D-1"},
        {"spring change itself today", local(2026, 3, 29, 8), local(2026, 3, 29), "D-DAY"},
        {"day after spring change", local(2026, 3, 30, 0, 5), local(2026, 3, 31), "D-1"},
        {"day before autumn change", local(2026, 10, 24, 12), local(2026, 10, 25), "D-1"},
        {"over the autumn change", local(2026, 10, 24, 0, 0), local(2026, 10, 26), "D-2"},
        {"day of autumn change", local(2026, 10, 25, 23, 59), local(2026, 10, 26), "D-1"},
        {"day after autumn change", local(2026, 10, 26, 6), local(2026, 10, 27), "D-1"},
        {"today", local(2026, 6, 1, 8, 59), local(2026, 6, 1), "D-DAY"},
        {"a year ahead over both changes", local(2026, 1, 1, 10), local(2026, 12, 31), "D-364"},
        {"yesterday", local(2026, 3, 30, 9), local(2026, 3, 29), "Past"},
    };
    for (const DdayCase& c : cases)
        EXPECT_EQ(ddayOf(c.event, c.now), QString::fromLatin1(c.expected)) << c.name;
}

TEST(ScheduleDday, BirthdayIsTodayUntilNineThenNextYear)
{
    const ScopedTimeZone tz("Europe/Berlin");
    // baseOccurrence picks the date for the given moment: at 08:59 on May 10 it is that day,
    // giving D-DAY; from 09:00 it is May 10, 2027, 365 days on.
    const EventDate birthday(5, 10, 1990, {.kind = EventKind::birthday});
    const QDateTime before = local(2026, 5, 10, 8, 59);
    const QDateTime after = local(2026, 5, 10, 9, 0);
    EXPECT_EQ(ddayOf(birthday.baseOccurrence(before), before), "D-DAY");
    EXPECT_EQ(ddayOf(birthday.baseOccurrence(after), after), "D-365");
}

TEST(ScheduleItemRows, SubtitleShowsTheYearOnlyForOneTimeDueDatesAndMarksLunarItems)
{
    (void)AppLocalizations::instance(); // English
    ScheduleItemModel model;
    model.setToday(QDate(2026, 5, 1));
    model.setItems(std::make_shared<const QList<ScheduleItem>>(QList<ScheduleItem>{
        item("past", local(2025, 3, 5), EventKind::expiry),
        item("yearly", local(2026, 6, 2), EventKind::expiry, false, true),
        item("mum", local(2026, 7, 3), EventKind::birthday, true),
    }));
    // With today May 1, 2026: June 2 is 30 + 2 = 32 days on and July 3 is 30 + 30 + 3 = 63. Only
    // the one-time due date keeps its year, the repeating one drops it, and the lunar birthday
    // gains a lunar mark.
    EXPECT_EQ(rows(model), (QStringList{
                               "Item past|Mar 5, 2025 · Due date|Past",
                               "Item yearly|Jun 2 · Due date|D-32",
                               "Item mum|Jul 3 · Birthday · lunar|D-63",
                           }));
}

TEST(ScheduleItemRows, FiltersByKindAndDay)
{
    const auto items = std::make_shared<const QList<ScheduleItem>>(QList<ScheduleItem>{
        item("b", local(2026, 5, 2), EventKind::birthday),
        item("a", local(2026, 5, 2), EventKind::anniversary),
        item("e", local(2026, 5, 3), EventKind::expiry),
    });
    // No setToday here, since only which rows appear and their order are checked, not D-day texts.
    ScheduleItemModel model;
    model.setItems(items);
    const auto ids = [&model] {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out.append(model.idAt(row));
        return out;
    };
    // Rows keep the input order; the two items on May 2 stay as given.
    EXPECT_EQ(ids(), (QStringList{"b", "a", "e"}));
    model.setFilter(ScheduleFilter::anniversary); // birthdays count as anniversaries
    EXPECT_EQ(ids(), (QStringList{"b", "a"}));
    model.setFilter(ScheduleFilter::expiry);
    EXPECT_EQ(ids(), (QStringList{"e"}));
    // The filter goes back to all first, so that the day alone decides: May 2 holds the birthday
    // and the anniversary, May 4 nothing.
    model.setFilter(ScheduleFilter::all);
    model.setDay(QDate(2026, 5, 2));
    EXPECT_EQ(ids(), (QStringList{"b", "a"}));
    model.setDay(QDate(2026, 5, 4));
    EXPECT_EQ(model.count(), 0);
}

} // namespace
