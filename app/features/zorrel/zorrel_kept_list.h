#pragma once

#include "core/crypto/secret_key.h"
#include "state/zorrel_listing.h"

#include <QByteArray>

namespace quorin {

/// The list answer one browser session keeps between its requests: the body of GET /api/entries
/// and the version of the vault it was built from. It holds no password; the text is wiped when
/// the last copy of it goes.
struct ZorrelKeptList
{
    ZorrelListVersion version;
    QByteArray body;

    ~ZorrelKeptList() { wipeBytes(body); }
};

} // namespace quorin
