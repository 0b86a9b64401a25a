#pragma once

#include "core/util/clock.h"

#include <optional>

namespace quorin {

/// Whether the vault locks when the application returns to the foreground.
class AutoLock
{
public:
    static constexpr int never = -1;

    /// minutes: the auto-lock setting (-1 never, 0 at once, else minutes in the background).
    /// now and pausedAt are instants of a monotonic clock; pausedAt is none when the application
    /// was not in the background.
    [[nodiscard]] static bool shouldLock(int minutes, Clock::Instant now,
                                         std::optional<Clock::Instant> pausedAt);
};

} // namespace quorin
