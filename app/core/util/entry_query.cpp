/*
 * Normalises the lists' search text and tells memo entries from schedule events by their event
 * date.
 */
#include "core/util/entry_query.h"

#include "data/models/password_entry.h"

namespace quorin {

NormalizedQuery::NormalizedQuery(const QString& query)
    : text(query.trimmed().toLower())
{
    // A lone "#" stays a text query; " #Work " gives text "#work" and tag "work".
    if (text.size() > 1 && text.startsWith(u'#'))
        tag = text.mid(1);
}

bool showsInMemoList(const PasswordEntry& entry)
{
    return !entry.eventDate.has_value();
}

} // namespace quorin
