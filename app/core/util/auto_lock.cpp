/*
 * Decides whether to lock from the auto-lock setting and the time spent in the background.
 */
#include "core/util/auto_lock.h"

namespace quorin {

bool AutoLock::shouldLock(int minutes, Clock::Instant now, std::optional<Clock::Instant> pausedAt)
{
    if (minutes == never || !pausedAt)
        return false;
    if (minutes == 0)
        return true;
    // The limit itself locks: with 5, a pause of exactly 5 minutes does.
    return now - *pausedAt >= std::chrono::minutes(minutes);
}

} // namespace quorin
