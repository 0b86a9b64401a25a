#pragma once

#include "data/models/event_date.h"

#include <QDateTime>
#include <QString>

namespace quorin {

/// One row of the schedule: the next occurrence of a dated memo.
struct ScheduleItem
{
    QString id;
    QString title;
    /// The next occurrence, a local date-time at 09:00.
    QDateTime date;
    EventKind kind = EventKind::anniversary;
    bool isLunar = false;
    bool repeatYearly = false;

    bool operator==(const ScheduleItem&) const = default;
};

} // namespace quorin
