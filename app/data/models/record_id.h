#pragma once

#include <QList>
#include <QString>

namespace quorin {

/// A new random UUID v4 text without braces, the id of a newly built record.
[[nodiscard]] QString newRecordId();

/// The position in list of the record with id; -1 when it holds none.
template <typename Record>
[[nodiscard]] qsizetype indexOfId(const QList<Record>& list, const QString& id)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].id == id)
            return i;
    }
    return -1;
}

} // namespace quorin
