/*
 * Only the first result counts. Any later call, such as one with an empty result after a real one,
 * is ignored.
 */
#include "widgets/navigation_entry.h"

#include <QTimer>

namespace quorin {

void NavigationEntry::complete(const QVariant& result)
{
    if (completed_)
        return;
    completed_ = true;
    result_ = result;
    QTimer::singleShot(0, this, [this] { Q_EMIT done(); });
}

} // namespace quorin
