#pragma once

#include "features/zorrel/zorrel_kept_list.h"

#include "core/crypto/secret_key.h"
#include "core/util/clock.h"

#include <QString>

#include <optional>

namespace quorin {

/// One browser session: its id and its own copy of the data key (wiped when the session is dropped).
struct ZorrelSession
{
    QString sessionId;
    SecretKey key;
    /// 300 s after the last accepted request, on the monotonic clock.
    Clock::Instant expiresAt;
    /// The list answer kept between requests; it goes with the session.
    std::optional<ZorrelKeptList> keptList{};
};

} // namespace quorin
