#include "core/util/entry_query.h"

namespace quorin {

NormalizedQuery::NormalizedQuery(const QString& query)
    : text(query.trimmed().toLower())
{
    if (text.size() > 1 && text.startsWith(u'#'))
        tag = text.mid(1);
}

} // namespace quorin
