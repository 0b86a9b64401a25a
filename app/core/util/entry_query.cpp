#include "core/util/entry_query.h"

#include "data/models/password_entry.h"

namespace quorin {

NormalizedQuery::NormalizedQuery(const QString& query)
    : text(query.trimmed().toLower())
{
    if (text.size() > 1 && text.startsWith(u'#'))
        tag = text.mid(1);
}

qint64 detail::localWallClockKey(const QDateTime& time)
{
    constexpr qint64 msecsPerDay = 86400000;
    const QDateTime local = time.timeSpec() == Qt::LocalTime ? time : time.toLocalTime();
    return local.date().toJulianDay() * msecsPerDay + local.time().msecsSinceStartOfDay();
}

bool showsInMemoList(const PasswordEntry& entry)
{
    return !entry.eventDate.has_value();
}

} // namespace quorin
