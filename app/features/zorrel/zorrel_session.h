#pragma once

#include "core/crypto/secret_key.h"
#include "core/util/clock.h"

#include <QString>

namespace quorin {

/// One browser session: its id and its own copy of the data key (wiped when the session is dropped).
struct ZorrelSession
{
    QString sessionId;
    SecretKey key;
    /// 300 s after the last accepted request, on the monotonic clock.
    Clock::Instant expiresAt;
};

} // namespace quorin
