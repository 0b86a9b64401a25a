#pragma once

// The schedule's small rules: which items a kind filter lets through, which fall on a day, and
// the D-day text of an item.

#include "state/schedule_item.h"

#include <QDate>
#include <QString>

namespace quorin {

enum class ScheduleFilter {
    all,         ///< every item
    anniversary, ///< every item that is not a due date (birthdays included)
    expiry,      ///< due dates only
};

class ScheduleRules
{
public:
    [[nodiscard]] static bool passes(const ScheduleItem& item, ScheduleFilter filter);
    /// The item's date falls on day (its own local year, month and day).
    [[nodiscard]] static bool fallsOn(const ScheduleItem& item, const QDate& day);
    /// Calendar days from today to the event's day: a daylight-saving change in between makes a
    /// day 23 or 25 hours long, but it is still one day.
    [[nodiscard]] static qint64 daysUntil(const QDate& eventDay, const QDate& today);
    /// "D-DAY", "D-12" or the language's "Past".
    [[nodiscard]] static QString ddayText(const QDate& eventDay, const QDate& today);
};

} // namespace quorin
