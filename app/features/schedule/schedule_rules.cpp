/*
 * Stateless helpers for the kind filter, the same-day test on an item's local date, and the D-day
 * text.
 */
#include "features/schedule/schedule_rules.h"

#include <QCoreApplication>

namespace quorin {

bool ScheduleRules::passes(const ScheduleItem& item, ScheduleFilter filter)
{
    switch (filter) {
    case ScheduleFilter::all:
        return true;
    case ScheduleFilter::anniversary:
        return item.kind != EventKind::expiry;
    case ScheduleFilter::expiry:
        return item.kind == EventKind::expiry;
    }
    return true;
}

bool ScheduleRules::fallsOn(const ScheduleItem& item, const QDate& day)
{
    return item.date.date() == day;
}

qint64 ScheduleRules::daysUntil(const QDate& eventDay, const QDate& today)
{
    return today.daysTo(eventDay);
}

// An event three days ahead gives 3 and reads "D-3"; the same day reads "D-DAY"; any negative
// count reads "Past".
QString ScheduleRules::ddayText(const QDate& eventDay, const QDate& today)
{
    const qint64 days = daysUntil(eventDay, today);
    if (days == 0)
        return QStringLiteral("D-DAY");
    if (days > 0)
        return QStringLiteral("D-") + QString::number(days);
    //% "Past"
    return qtTrId("schedule.past");
}

} // namespace quorin
