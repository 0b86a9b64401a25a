#include "data/models/record_id.h"

#include <QUuid>

namespace quorin {

QString newRecordId()
{
    // QUuid::createUuid draws from the system's secure random source and sets version 4.
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace quorin
